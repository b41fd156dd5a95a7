/*
 * Fills the skill rows of the status window by switching a row's parts on and off. The window
 * calls the hook object, which wraps the row in a short-lived unit for that one call; the unit
 * looks up the parts and picks the locked or released look. What lasts is the state of the scene
 * objects, so each path must also hide what an earlier call may have shown.
 */
#include "chara/detail/hub/CharaStatusInfoSkillUnit.h"

#include "chara/navi/status/StatusSkillRowHooks.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaSkillData.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/touch/ChildRef.h"

namespace Chara {

namespace {

void Show(const engine::ObjRef<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(shown);
}

// Rows may be null and are then skipped. The sub-skill row goes through its own class, whose rules
// on version and rarity differ.
class SkillRows : public CharaStatusWindow::StatusSkillRowHooks {
 public:
  void SetParam(engine::SceneObject* row, std::shared_ptr<SkillData> skill,
                const StdChara::CharaDataEx* card) override {
    if (row) CharaStatusInfoSkillUnit(row).SetParam(std::move(skill), card);
  }
  void SetSkillPanelParam(engine::SceneObject* row, const StdChara::CharaSkillData* learned,
                          const StdChara::CharaDataEx& card) override {
    if (row) CharaStatusInfoSkillUnit(row).SetSkillPanelParam(learned, card);
  }
  void SetSubSkillParam(engine::SceneObject* row, std::shared_ptr<SkillData> skill,
                        const StdChara::CharaDataEx& card) override {
    if (row) CharaStatusInfoSkillUnitSubSkill(row).SetParam(std::move(skill), &card);
  }
};

}  // namespace

CharaStatusInfoSkillUnit::CharaStatusInfoSkillUnit(engine::SceneObject* row)
    : _row(row),
      _objLock(ChildRef::Object(row, "lock")),
      _objRelease(ChildRef::Object(row, "release")),
      _textName(ChildRef::Get<TextUnit>(row, "release/name")),
      _emblem(ChildRef::Get<SkillRarityEmblem>(row, "release/emblem")),
      _textCost(ChildRef::Get<TextUnit>(row, "release/cost")),
      _objSeal(ChildRef::Object(row, "seal")) {}

void CharaStatusInfoSkillUnit::ShowLocked() {
  Show(_objLock, true);
  Show(_objRelease, false);
  Show(_objSeal, false);
}

// Leaves the seal alone, so the caller has to set it. An id of -1 marks a record without master
// data: its name is still written, but emblem and cost are hidden.
void CharaStatusInfoSkillUnit::ShowSkill(const std::shared_ptr<SkillData>& skill) {
  Show(_objLock, false);
  Show(_objRelease, true);
  if (TextUnit* name = _textName.get()) name->SetText(skill->_skill_name);
  const bool known = skill->_skill_id != -1;
  if (SkillRarityEmblem* emblem = _emblem.get()) {
    emblem->gameObject()->SetActive(known);
    if (known) emblem->SetType(skill, false, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  // Stays null for an unknown or non-active skill, which hides the cost instead of leaving the
  // previous skill's number on the row.
  const auto* active = known && skill->IsActive() ? skill->ActiveData() : nullptr;
  if (TextUnit* cost = _textCost.get()) {
    cost->gameObject()->SetActive(active != nullptr);
    if (active) cost->SetText(active->GetCostStr());
  }
}

// Without a card the seal is hidden, since there is nobody to test the skill against.
void CharaStatusInfoSkillUnit::SetParam(std::shared_ptr<SkillData> skill,
                                        const StdChara::CharaDataEx* card) {
  if (!skill) {
    ShowLocked();
    return;
  }
  ShowSkill(skill);
  Show(_objSeal, card && !SkillData::IsUse(*skill, *card));
}

// Ends in the virtual SetParam, so a derived row applies its own rules here too.
void CharaStatusInfoSkillUnit::SetSkillPanelParam(const StdChara::CharaSkillData* learned,
                                                  const StdChara::CharaDataEx& card) {
  if (!learned) {
    ShowLocked();
    return;
  }
  // A learned skill the master lacks: a record of its own that reads "N/A", without emblem.
  SetParam(learned->_skillData ? learned->_skillData : std::make_shared<SkillData>(), &card);
}

// The checks run from the widest to the narrowest: version mode, card and rarity, then the skill.
// In version-6 mode a card of rarity 13 gets the locked look even with a skill, and one of rarity
// 14 without a skill gets "none".
void CharaStatusInfoSkillUnitSubSkill::SetParam(std::shared_ptr<SkillData> skill,
                                                const StdChara::CharaDataEx* card) {
  if (_row) _row->SetActive(Common::IS_VER6_MODE);
  if (!Common::IS_VER6_MODE) return;
  engine::ObjRef<engine::SceneObject> none(ChildRef::Object(_row.get(), "none"));
  // Hidden before the branches, because just one of them shows it again and the locked look does
  // not touch it.
  Show(none, false);
  if (!card || card->_rarity != kSubSkillRarity) {
    ShowLocked();
    return;
  }
  // This row makes no IsUse test, so the seal stays off for whatever skill is worn.
  Show(_objSeal, false);
  if (!skill) {
    Show(_objLock, false);
    Show(_objRelease, false);
    Show(none, true);
    return;
  }
  ShowSkill(skill);
}

std::shared_ptr<CharaStatusWindow::StatusSkillRowHooks> MakeStatusSkillRowHooks() {
  return std::make_shared<SkillRows>();
}

}  // namespace Chara
