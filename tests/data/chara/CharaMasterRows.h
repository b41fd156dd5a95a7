#pragma once

// Master rows for the card tests, a fixture that publishes them and clears the master store,
// and the builder of card record texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillTable.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"

namespace charatest {

// A table of rows keyed "0", "1", ... as the master-file reader gives them.
inline Dict Table(std::initializer_list<Dict> rows) {
  Dict table;
  int i = 0;
  for (const Dict& row : rows) table.Set(std::to_string(i++), Value(row));
  return table;
}

inline Dict HeroineRow(int32_t chara_id, int32_t shoot, int32_t stamina, int32_t nova_skill_id) {
  return Dict{{"chara_id", chara_id}, {"name", "Heroine " + std::to_string(chara_id)},
              {"shoot", shoot},       {"dribble", 200},
              {"pass", 300},          {"technic", 400},
              {"stamina", stamina},   {"recovery", 5},
              {"company", 6},         {"stadium", 7},
              {"clubhouse", 8},       {"nova_skill_id", nova_skill_id}};
}

inline Dict CostumeRow(int32_t chara_id, int32_t pose, int32_t costume, int32_t bonus,
                       int32_t skill_id = -1) {
  return Dict{{"chara_id", chara_id}, {"pose", pose},
              {"costume", costume},   {"name", "costume"},
              {"about", "about"},     {"shoot", bonus},
              {"dribble", bonus},     {"pass", bonus},
              {"technic", bonus},     {"stamina", bonus},
              {"recovery", bonus},    {"company", bonus},
              {"stadium", bonus},     {"clubhouse", bonus},
              {"skill_id", skill_id}, {"stage_data", "100,90010001|300,90010002"}};
}

// A growth row of a rarity with the same gain for shoot and the other four parameters.
inline Dict GrowthRow(int32_t rarity, int32_t exp, int32_t exp_max, int32_t shoot_gain) {
  return Dict{{"rarity", rarity},        {"exp", exp},       {"exp_max", exp_max},
              {"add_shoot", shoot_gain}, {"add_dribble", 1}, {"add_pass", 2},
              {"add_technic", 3},        {"add_stamina", 4}, {"max_param", 1000}};
}

inline Dict PassiveSkillRow(int32_t skill_id, int32_t shoot, int32_t pass) {
  return Dict{{"skill_id", skill_id}, {"skill_category", 1}, {"param_shoot", shoot},
              {"param_dribble", 0},   {"param_pass", pass},  {"param_technic", 0},
              {"skill_lv", 1},        {"skill_type", 1}};
}

inline Dict ActiveSkillRow(int32_t skill_id, int32_t skill_type, int32_t val) {
  return Dict{{"skill_id", skill_id},
              {"skill_category", 0},
              {"skill_type", skill_type},
              {"val", val},
              {"cost", 3}};
}

// The skill a skill row makes; a fault in the row fails the test.
inline std::shared_ptr<SkillData> ReadSkill(const Dict& row) {
  ReadStatus status;
  auto skill = SkillData::CreateSkillData(&row, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return skill;
}

// Joins items with ",".
inline std::string Record(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
  return text;
}

// The items of an own card: user 12, card 345 of heroine 3001 (type 1, rarity 7) in costume
// 0102, owning "0000" (trust 40) and "0102", two passive skills and one empty entry, shoot
// training 300, board 20, cap 700, base stamina 900, extra status 5 on each parameter.
inline std::vector<std::string> OwnItems() {
  return {"12",
          "345",
          "3001",
          "1",
          "7",
          "150",
          "64",
          "0",
          "0",
          "0",
          "1",
          "0",
          "2",
          "30",
          "5000",
          "300",
          "0",
          "0",
          "0",
          "20",
          "0",
          "0",
          "0",
          "0",
          "1",
          "2",
          "0",
          "3",
          "4",
          "5",
          "6",
          "7",
          "8",
          "9",
          "2",
          "700",
          "700",
          "700",
          "700",
          "900",
          "100",
          "0\t0\t40\t0\t0\t1\t0\t-1\t-1|1\t2\t10\t0\t0\t0\t0\t-1\t-1",
          "345\t0\t501|345\t2\t-1|345\t3\t502",
          "1\t2",
          "1",
          "2",
          "3",
          "4",
          "5",
          "5",
          "5",
          "5",
          "5",
          "5"};
}

// The items of another user's card: user 77, card 9 of heroine 3001 at rarity 7 in its base
// costume, shoot 240 (base 220) and parameters 0 to 4 as given, AI percentage 15.
inline std::vector<std::string> OtherItems() {
  return {"77",  "9",    "3001", "0",   "7",
          "30",  "5000", "0",    "0",   "50",
          "240", "210",  "320",  "430", "950",
          "700", "700",  "700",  "700", "0\t0\t10\t0\t0\t1\t0\t-1\t-1",
          "",    "1",    "15",   "0",   "0",
          "0",   "0",    "0",    "0",   "0",
          "0",   "0",    "0"};
}

// Publishes the masters above: heroine 3001 (shoot 100, nova skill 900), costumes 0000 (bonus 0)
// and 0102 (bonus 15), growth rows 2 to 7 with shoot gains 10, 10, 20, 20, 30, 30, aptitude
// types 1 and 2, passive skills 501 (shoot 10) and 502 (shoot 5, pass 5), skill 900.
class CharaMasterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    const Dict heroines = Table({HeroineRow(3001, 100, 800, 900)});
    ASSERT_TRUE(CharaMasters::SetCharaDataM(heroines).ok());
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(heroines).ok());
    ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(
        Table({GrowthRow(2, 0, 100, 10), GrowthRow(3, 100, 300, 10), GrowthRow(4, 300, 600, 20),
               GrowthRow(5, 600, 1000, 20), GrowthRow(6, 1000, 1500, 30),
               GrowthRow(7, 1500, 1500, 30)})));
    ASSERT_TRUE(CharaMasters::SetAppearanceData(
                    Table({CostumeRow(3001, 0, 0, 0), CostumeRow(3001, 1, 2, 15, 601)}))
                    .ok());
    ASSERT_TRUE(CharaMasters::SetGrowTypeData(
                    Table({Dict{{"type_revision_id", 1}, {"position1", 1}, {"position5", 2}},
                           Dict{{"type_revision_id", 2}, {"position1", 3}, {"position10", 1}}}))
                    .ok());
    ASSERT_TRUE(SkillTable::SetSkillData(
                    Table({PassiveSkillRow(501, 10, 0), PassiveSkillRow(502, 5, 5),
                           ActiveSkillRow(601, 2, 1250), ActiveSkillRow(900, 3, 2000)}))
                    .ok());
  }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
};

}  // namespace charatest
