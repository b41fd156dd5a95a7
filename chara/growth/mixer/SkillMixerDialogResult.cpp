/*
 * Shows what a mix brought: the animated outcome, the new skill and a bonus item. GOOD and
 * EXCELLENT share one layout, SUCCESS and FAILURE the other, each with its own name, picture and
 * bonus fields. Init chooses the layout from the success state, starts the animation through
 * AnimStart and leaves the bonus to ShowBonus. AnimStart and IsEndAnim do not depend on Init; the
 * manager also calls them while the scene loads, to play the animations once in advance.
 */
#include "chara/growth/mixer/SkillMixerDialogResult.h"

#include <string>

#include "chara/detail/ViewParts.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/mixer/SkillMixerParts.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillData.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction.h"

namespace SkillMixer {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

constexpr const char* kGreaterIcon = "Dialog/compotion_result_List/List1/icon/skill_icon";
constexpr const char* kNormalIcon = "Dialog/compotion_result_List/List3/icon/skill_icon";

// Null stands both for a missing object and for one without a renderer, so the result is tested
// before a sprite is set. The root itself must not be null.
engine::SpriteRenderer* Renderer(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root->Find(path);
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void SkillMixerDialogResult::Init(const MixResultData& result) {
  // The lookups are kept, because Init runs again for each result shown.
  if (!_spriteSkillIconGrater) _spriteSkillIconGrater = Renderer(gameObject(), kGreaterIcon);
  if (!_spriteSkillIconNormal) _spriteSkillIconNormal = Renderer(gameObject(), kNormalIcon);
  const int32_t state = result._success_state;
  // The state is an integer taken from the answer as it came. One outside 0 to 3 matches no object
  // here and ends in the failed layout below.
  for (size_t i = 0; i < _success_state_obj.size(); ++i) {
    engine::SetShown(_success_state_obj[i], static_cast<int32_t>(i) == state);
    if (static_cast<int32_t>(i) == state) AnimStart(state);
  }
  // A result without a skill gives a null picture and an empty name, so the branches below need no
  // test of their own.
  const auto skill_icon = result._skill_data ? MixerItemIcon(result._skill_data->_item_id) : nullptr;
  const std::string skill_name = result._skill_data ? result._skill_data->_skill_name : "";
  const bool greater = state == static_cast<int32_t>(SuccessState::GOOD) ||
                       state == static_cast<int32_t>(SuccessState::EXCELLENT);
  for (const auto& obj : _greater_success) engine::SetShown(obj, greater);
  if (greater) {
    // The dialog is reused, so each branch also hides the parts of the other layout, which the
    // previous result may have left on.
    engine::SetShown(_spriteSkillIconNormal, false);
    if (_spriteSkillIconGrater) _spriteSkillIconGrater->SetSprite(skill_icon);
    engine::SetShown(_spriteSkillIconGrater, true);
    SetText(_skill_name_text, skill_name);
    engine::SetShown(_normal_success, false);
    engine::SetShown(_failed_success, false);
    ShowBonus(result, _item_name_text, _item_icon);
  } else {
    engine::SetShown(_spriteSkillIconGrater, false);
    const bool success = state == static_cast<int32_t>(SuccessState::SUCCESS);
    if (success && _spriteSkillIconNormal) _spriteSkillIconNormal->SetSprite(skill_icon);
    engine::SetShown(_spriteSkillIconNormal, success);
    engine::SetShown(_normal_success, success);
    engine::SetShown(_failed_success, !success);
    if (success) SetText(_skill_name_single_text, skill_name);
    // This branch serves failures too, so a bonus that came with a failed mix is still shown.
    ShowBonus(result, _item_name_single_text, _item_single_icon);
  }
  engine::ObjRef<SkillMixerDialogResult> self(this);
  OnTap(_ok_btn, [self] {
    if (self) self->Off();
  });
}

void SkillMixerDialogResult::ShowBonus(const MixResultData& result,
                                       const engine::ObjRef<engine::TextLabel>& name,
                                       const engine::ObjRef<engine::SpriteRenderer>& icon) {
  const bool shown = result._omake_item_num >= 1;
  if (name) name->gameObject()->SetActive(shown);
  if (!shown) return;
  const auto item = ItemManager::GetItemData(result._omake_item_id);
  // An item without data is shown by its id: id 205 with a count of 3 reads "205 ×3".
  SetText(name, (item ? item->_item_name : std::to_string(result._omake_item_id)) + " ×" +
                    std::to_string(result._omake_item_num));
  if (icon) icon->SetSprite(MixerItemIcon(result._omake_item_id));
}

void SkillMixerDialogResult::AnimStart(int32_t state) {
  // The range is tested before the cast to size_t, where -1 would turn into a huge index.
  if (state < 0 || state >= static_cast<int32_t>(_success_state_obj.size())) return;
  const auto& obj = _success_state_obj[static_cast<size_t>(state)];
  if (!obj) return;
  // Init has already shown the object, but the manager's advance run calls this without Init, so
  // it is turned on here as well. Playing from 0.0 makes a repeated outcome start over instead of
  // staying at its end.
  obj->SetActive(true);
  if (auto* animator = obj->GetComponent<engine::Animator>())
    animator->Play(anim_name[static_cast<size_t>(state)], 0.0f);
}

bool SkillMixerDialogResult::IsEndAnim(int32_t state) const {
  // An unknown state counts as finished, so a caller that waits for the end cannot wait forever.
  // For a playing animation, 1.0 is one full pass; at 0.5 the answer is still false.
  if (state < 0 || state >= static_cast<int32_t>(_success_state_obj.size())) return true;
  const auto& obj = _success_state_obj[static_cast<size_t>(state)];
  const auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
  // Without its animation a result has nothing to wait for.
  return !animator || animator->normalizedTime() >= 1.0f;
}

void SkillMixerDialogResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _success_state_obj, _greater_success, _normal_success, _failed_success,
                   _skill_name_text, _item_name_text, _item_icon, _skill_name_single_text,
                   _item_name_single_text, _item_single_icon, _ok_btn);
}

PITCH_REGISTER_COMPONENT(SkillMixerDialogResult)

}  // namespace SkillMixer
