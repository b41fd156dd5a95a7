/*
 * Builds a skill from a row of strings through SkillData::CreateSkillData, so a test's skill
 * passes the same parsing and checks as any other row given to that function.
 */
#pragma once

// Active skill records for the simulation tests, read the way the skill master reads a row.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace LeagueGame2::testing {

inline std::shared_ptr<SkillData> ActiveSkill(int32_t id, SkillDataActive::SKILL_TYPE type,
                                              int32_t cost, int32_t stamina_cost,
                                              const std::string& name = "") {
  Dict row;
  row.Set("skill_id", std::to_string(id));
  row.Set("skill_category", "0");
  row.Set("skill_type", std::to_string(static_cast<int32_t>(type)));
  row.Set("val", "1100");
  row.Set("cost", std::to_string(cost));
  row.Set("stamina_cost", std::to_string(stamina_cost));
  // Without a name the key is left out, which is not the same row as one with an empty name.
  if (!name.empty()) row.Set("skill_name", name);
  ReadStatus status;
  std::shared_ptr<SkillData> skill = SkillData::CreateSkillData(&row, status);
  // A gtest ASSERT can't be used in a function that returns a value, so a failed read is recorded
  // and the result still goes back to the caller.
  EXPECT_TRUE(status.ok()) << status.error();
  return skill;
}

}  // namespace LeagueGame2::testing
