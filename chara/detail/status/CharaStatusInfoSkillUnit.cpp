/*
 * Switches a skill row between its locked and released objects and hands the visible parts to
 * SkillRowParts::Show. The parts must first be set by ReadProperties or FindRowParts; those left
 * null are skipped. The sub-skill row replaces SetParam to tell three states apart: locked, open
 * but empty, and filled.
 */
#include "chara/detail/status/CharaStatusInfoSkillUnit.h"

#include "data/chara/CharaDataEx.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonConfig.h"
#include "team/widget/SkillRarityEmblem.h"

namespace {

// The sub-skill slot opens at exactly this rarity; a card of 13 shows the lock even if it has a
// sub-skill.
constexpr int32_t kTopRarity = 14;

}  // namespace

void CharaStatusInfoSkillUnit::ShowLocked(bool locked) {
  engine::SetShown(_obj_lock, locked);
  engine::SetShown(_obj_release, !locked);
}

// Bundles bare pointers for immediate use. Without the seal, Show leaves that object as the caller
// set it.
Chara::SkillRowParts CharaStatusInfoSkillUnit::Parts(bool with_seal) const {
  return {_skill_rarity_emblem.get(), _text_name.get(), _text_cost.get(),
          with_seal ? _obj_seal.get() : nullptr};
}

void CharaStatusInfoSkillUnit::SetParam(std::shared_ptr<SkillData> skill,
                                        const StdChara::CharaDataEx* card) {
  // The learned-skill record is not touched here, so CharaSkillData() reflects SetSkillPanelParam
  // alone.
  _skill_data = std::move(skill);
  ShowLocked(!_skill_data);
  if (!_skill_data) return;
  Parts(true).Show(_skill_data, card);
}

void CharaStatusInfoSkillUnit::SetSkillPanelParam(const StdChara::CharaSkillData* record,
                                                  const StdChara::CharaDataEx* card) {
  _charaSkillData.reset();
  // The record is copied, so the row does not depend on the card's skill list staying in place.
  if (record) _charaSkillData = *record;
  _skill_data = record ? record->_skillData : nullptr;
  ShowLocked(!record);
  if (!record) return;
  // A record whose skill data is missing counts as released, not locked. The emblem and cost
  // hidden here come back through Show when a later skill calls for them.
  if (!_skill_data) {
    if (_text_name) _text_name->SetText("N/A");
    engine::SetShown(_skill_rarity_emblem, false);
    engine::SetShown(_text_cost, false);
    engine::SetShown(_obj_seal, false);
    return;
  }
  Parts(true).Show(_skill_data, card);
}

void CharaStatusInfoSkillUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_lock, _obj_release, _obj_seal, _skill_rarity_emblem, _text_name,
                   _text_cost);
}

// A child that is not found leaves its part null, which the fill methods tolerate. Emblem, name
// and cost lie under "release", so they disappear with it when the row is locked.
void CharaStatusInfoSkillUnit::FindRowParts() {
  engine::SceneObject* row = gameObject();
  auto part = [row](const char* path) { return row->Find(path); };
  auto label = [&part](const char* path) {
    engine::SceneObject* obj = part(path);
    return obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  };
  _obj_lock = part("lock");
  _obj_release = part("release");
  _obj_seal = part("seal");
  engine::SceneObject* emblem = part("release/emblem");
  _skill_rarity_emblem = emblem ? emblem->GetComponent<SkillRarityEmblem>() : nullptr;
  _text_name = label("release/name");
  _text_cost = label("release/cost");
}

void CharaStatusInfoSkillUnitSubSkill::FindRowParts() {
  CharaStatusInfoSkillUnit::FindRowParts();
  _objNotEquip = gameObject()->Find("none");
}

void CharaStatusInfoSkillUnitSubSkill::SetParam(std::shared_ptr<SkillData> skill,
                                                const StdChara::CharaDataEx* card) {
  // Outside this mode the whole row is switched off and the new skill is not stored.
  if (!CommonConfig::IS_VER6_MODE) {
    gameObject()->SetActive(false);
    return;
  }
  _skill_data = std::move(skill);
  // This row never shows a seal: it is hidden here, and Parts(false) keeps Show away from it.
  engine::SetShown(_obj_seal, false);
  if (!card || card->_rarity != kTopRarity) {
    engine::SetShown(_objNotEquip, false);
    engine::SetShown(_obj_release, false);
    engine::SetShown(_obj_lock, true);
    return;
  }
  engine::SetShown(_obj_lock, false);
  // At rarity 14 exactly one of the two objects shows, the empty mark without a skill or the
  // released row with one.
  engine::SetShown(_objNotEquip, !_skill_data);
  engine::SetShown(_obj_release, _skill_data != nullptr);
  // Needs no test for an empty slot, since Show returns at once on a null skill.
  Parts(false).Show(_skill_data, card);
}

void CharaStatusInfoSkillUnitSubSkill::ReadProperties(const engine::PropertyReader& reader) {
  CharaStatusInfoSkillUnit::ReadProperties(reader);
  reader.Bind("_objNotEquip", _objNotEquip);
}

PITCH_REGISTER_COMPONENT(CharaStatusInfoSkillUnit)
PITCH_REGISTER_COMPONENT(CharaStatusInfoSkillUnitSubSkill)
