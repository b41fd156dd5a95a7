/*
 * Draws a skill slot in one of three states: filled, empty or locked. The two entry points of the
 * base frame differ in what they read the state from, a skill or a slot record, and then share
 * Show, BindEquip and ShowSkill. The sub-skill frame overrides SetParam and takes its lock from
 * the card instead.
 */
#include "chara/detail/skill/CharaSkillFrameUnit.h"

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaSkillData.h"
#include "data/skill/SkillData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonConfig.h"
#include "team/widget/SkillRarityEmblem.h"

namespace Chara {

namespace {

constexpr int32_t kTopRarity = 14;
// Over the frame's backing (order 40).
constexpr int32_t kEmblemOrder = 42;

}  // namespace

// Exactly one state matches, so switching one on also clears the other two.
void CharaSkillFrameUnit::Show(SHOW what) {
  engine::SetShown(_obj_equip, what == SHOW::EQUIP);
  engine::SetShown(_obj_empty, what == SHOW::EMPTY);
  engine::SetShown(_obj_lock, what == SHOW::LOCK);
}

// Without the seal the row parts get a null pointer in its place, so the seal stays as the caller
// left it.
SkillRowParts CharaSkillFrameUnit::Parts(bool with_seal) const {
  return {_rarity_emblem.get(), _text_skill_name.get(), _text_skill_cost.get(),
          with_seal ? _obj_seal.get() : nullptr};
}

// The action is replaced even when the button stays hidden, so a reused frame doesn't keep the
// handler of an earlier slot.
void CharaSkillFrameUnit::BindEquip(Action equip, bool shown) {
  if (!_button_equip) return;
  _button_equip->SetDecisionState(ButtonAction::State::NONE);
  _button_equip->SetActionFunction([equip = std::move(equip)] {
    if (equip) equip();
  });
  _button_equip->gameObject()->SetActive(shown);
}

void CharaSkillFrameUnit::ShowSkill(const std::shared_ptr<SkillData>& skill,
                                    const StdChara::CharaDataEx* card, bool with_seal,
                                    Action detail) {
  Parts(with_seal).Show(skill, card);
  if (_rarity_emblem) _rarity_emblem->SetLayer("Default", "front", kEmblemOrder);
  ButtonAction* tap = _rarity_emblem ? _rarity_emblem->button() : nullptr;
  // Without a detail action the emblem keeps the tap action it has.
  if (!tap || !detail) return;
  // The old action is removed first so that a tap runs the detail action in its place.
  tap->ResetActionFunction();
  tap->SetActionFunction(std::move(detail));
}

void CharaSkillFrameUnit::SetParam(std::shared_ptr<SkillData> skill,
                                   const StdChara::CharaDataEx* card, Action detail,
                                   Action equip) {
  BindEquip(std::move(equip), false);
  // Null has to be tested before the id is read. Null and -1 mean different things here: no slot,
  // and a slot with nothing in it.
  if (!skill) {
    Show(SHOW::LOCK);
  } else if (skill->_skill_id == -1) {
    Show(SHOW::EMPTY);
  } else {
    Show(SHOW::EQUIP);
    ShowSkill(skill, card, true, std::move(detail));
  }
}

void CharaSkillFrameUnit::SetSkillPanelParam(const StdChara::CharaSkillData* record,
                                             const StdChara::CharaDataEx* card, Action detail,
                                             Action equip) {
  // The equip button depends on the record, not on its skill, so an empty slot still offers it and
  // can be filled.
  BindEquip(std::move(equip), record != nullptr);
  if (!record) {
    Show(SHOW::LOCK);
  } else if (!record->_skillData) {
    Show(SHOW::EMPTY);
  } else {
    Show(SHOW::EQUIP);
    ShowSkill(record->_skillData, card, true, std::move(detail));
  }
}

void CharaSkillFrameUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_equip, _obj_empty, _obj_lock, _obj_seal, _rarity_emblem,
                   _text_skill_name, _text_skill_cost, _button_equip);
}

// Here a null skill means an open slot with nothing equipped, unlike in the base frame, where it
// means locked. The lock depends on the card: a missing card or any rarity other than kTopRarity
// closes the frame, even if a skill is passed.
void CharaSkillFrameUnitSubSkill::SetParam(std::shared_ptr<SkillData> skill,
                                           const StdChara::CharaDataEx* card, Action detail,
                                           Action /*equip*/) {
  if (!CommonConfig::IS_VER6_MODE) {
    gameObject()->SetActive(false);
    return;
  }
  // These two parts are not used by this frame. ShowSkill is called without the seal below, so it
  // stays hidden.
  engine::SetShown(_obj_seal, false);
  engine::SetShown(_obj_empty, false);
  if (!card || card->_rarity != kTopRarity) {
    engine::SetShown(_objNotEquip, false);
    engine::SetShown(_obj_equip, false);
    engine::SetShown(_obj_lock, true);
    return;
  }
  engine::SetShown(_obj_lock, false);
  // The two are exact opposites, so an open frame shows either the notice or the skill.
  engine::SetShown(_objNotEquip, !skill);
  engine::SetShown(_obj_equip, skill != nullptr);
  ShowSkill(skill, card, false, std::move(detail));
}

void CharaSkillFrameUnitSubSkill::ReadProperties(const engine::PropertyReader& reader) {
  // The base binds the shared parts that SetParam switches; this class adds just its own.
  CharaSkillFrameUnit::ReadProperties(reader);
  reader.Bind("_objNotEquip", _objNotEquip);
}

PITCH_REGISTER_COMPONENT(CharaSkillFrameUnit)
PITCH_REGISTER_COMPONENT(CharaSkillFrameUnitSubSkill)

}  // namespace Chara
