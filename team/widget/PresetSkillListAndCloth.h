// The card's costume name and its eight skill rows.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace StdChara {
class CharaDataEx;
}
class SkillData;

// Rows "SkillList/SkillOne (0)" .. "(7)", each with the direct children
// "skill_rarity_emblem", "_dytext_skill_name", "_dytext_skill_cost" and "skillone_back".
class PresetSkillListAndCloth : public engine::Component {
 public:
  static constexpr int32_t LIST_NUM = 8;

  void SetParam(const StdChara::CharaDataEx& chara_data);
  // One row: a skill shows every child, none only "skillone_back".
  static void SetSkillRow(engine::SceneObject* row, const std::shared_ptr<SkillData>& skill);
};
