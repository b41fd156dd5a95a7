#include "chara/detail/status/StatusSkillRows.h"

#include "chara/detail/status/CharaStatusInfoSkillUnit.h"
#include "navi/status/StatusSkillRowHooks.h"
#include "engine/scene/SceneObject.h"

namespace Chara {

namespace {

// The window's rows carry no unit of their own (their template lies below this folder): the
// first call gives each row one over its named parts.
template <class Unit>
Unit* UnitOf(engine::SceneObject* row) {
  if (!row) return nullptr;
  if (Unit* unit = row->GetComponent<Unit>()) return unit;
  Unit* unit = row->AddComponent<Unit>();
  unit->FindRowParts();
  return unit;
}

class SkillRows : public CharaStatusWindow::StatusSkillRowHooks {
 public:
  void SetParam(engine::SceneObject* row, std::shared_ptr<SkillData> skill,
                const StdChara::CharaDataEx* card) override {
    if (auto* unit = UnitOf<CharaStatusInfoSkillUnit>(row)) unit->SetParam(std::move(skill), card);
  }
  void SetSkillPanelParam(engine::SceneObject* row, const StdChara::CharaSkillData* learned,
                          const StdChara::CharaDataEx& card) override {
    if (auto* unit = UnitOf<CharaStatusInfoSkillUnit>(row))
      unit->SetSkillPanelParam(learned, &card);
  }
  void SetSubSkillParam(engine::SceneObject* row, std::shared_ptr<SkillData> skill,
                        const StdChara::CharaDataEx& card) override {
    if (!row) return;
    // A row hidden outside version-6 mode comes back once the mode is on again.
    row->SetActive(true);
    if (auto* unit = UnitOf<CharaStatusInfoSkillUnitSubSkill>(row))
      unit->SetParam(std::move(skill), &card);
  }
};

}  // namespace

std::shared_ptr<CharaStatusWindow::StatusSkillRowHooks> MakeStatusSkillRowHooks() {
  return std::make_shared<SkillRows>();
}

}  // namespace Chara
