#pragma once

// The HUD's skill list "SkillList": one row per active skill of the ball holder (none for an
// opponent), copied from the row template "SkillOne" under "work", each with the skill's name,
// its cost and type marks and a mask while the user's SP cannot pay the skill. Rebuilt on every
// change of holder; the SP gauge refreshes the masks. Its layout is the template
// "League/SkillList".

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

class SkillDataActive;

namespace LeagueGame2 {

class Chara;

class SkillListPanel : public engine::Component {
 public:
  // Each row stands this much above the previous one, from the template's place.
  static constexpr float ROW_STEP = 0.43f;
  // The marks a row has: "SkillCost/0".."SkillCost/8", "SkillType/0".."SkillType/9".
  static constexpr int32_t COST_MARK_COUNT = 9;
  static constexpr int32_t TYPE_MARK_COUNT = 10;

  // A null holder empties the list.
  void tmp_RecreateSkillPanel(const Chara* holder, int32_t sp_point);
  void UpdateSkillPanel(int32_t sp_point);
  size_t GetRowCount() const { return _skill_list.size(); }
  engine::SceneObject* GetRowObj(size_t index) const {
    return index < _skill_list.size() ? _skill_list[index].obj : nullptr;
  }

 private:
  struct Row {
    const SkillDataActive* skill = nullptr;
    engine::SceneObject* obj = nullptr;
  };
  std::vector<Row> _skill_list;
};

}  // namespace LeagueGame2
