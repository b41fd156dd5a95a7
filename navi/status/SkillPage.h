#pragma once

// The status window's skill page: eight rows under "skill_list", the worn costume's skill
// ("skill_1") and sub skill ("skill_sub"), five learned skills ("skill_2" .. "skill_6") and
// the Nova skill ("skill_7"). The rows are filled through `StatusSkillRowHooks`.

#include <vector>

#include "navi/status/CharaStatusPageBase.h"
#include "engine/scene/ObjRef.h"

namespace CharaStatusWindow::CharaStatusPage {

class SkillPage : public CharaStatusPageBase {
 public:
  using Row = engine::ObjRef<engine::SceneObject>;
  static constexpr int32_t kLearnRows = 5;

  void InitSub() override;
  engine::Routine LoadCoroutine(StdChara::CharaDataEx& card, const std::string& asset_key) override;
  void Setup(StdChara::CharaDataEx& card) override;

  engine::SceneObject* GetAperanceSkillUnit() const;
  engine::SceneObject* GetSubSkillUnit() const;
  std::vector<Row> GetLearnSkillUnitList() const;
  engine::SceneObject* GetNovaSkillUnit() const;

 private:
  engine::SceneObject* RowAt(std::size_t index) const;

  std::vector<Row> _skillUnitList;
};

}  // namespace CharaStatusWindow::CharaStatusPage
