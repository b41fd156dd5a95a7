/*
 * Collects a symbol's rewards, draws them into its slots and opens the detail window for a tapped
 * one. AddRewardData and its two helpers only write into a fixed array behind a running index;
 * nothing on screen changes until Apply draws that array. Startup has to come first, as it takes
 * the detail window and clears the array, and ResetRewardData begins a new round. Opening the
 * window also registers the way to close it.
 */
#include "league/select/windows/exhibition/RewardInfoItem.h"

#include <string>

#include "core/game/GameMgr.h"
#include "display/icon/ObjectIcon.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/windows/RewardDetail.h"
#include "league/select/windows/RewardPictures.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

constexpr const char* kMarks[] = {"mark_reward_victory", "mark_reward_win", "mark_reward_manual",
                                  "mark_reward_join"};

// The first slot carries no number: index 0 gives "reward_icon", index 5 gives "reward_icon 5".
std::string SlotName(size_t index) {
  return index == 0 ? "reward_icon" : "reward_icon " + std::to_string(index);
}

}  // namespace

void RewardInfoItem::Startup(engine::SceneObject* reward_info_window) {
  _reward_window = reward_info_window;
  if (engine::SceneObject* rarity =
          _reward_window ? _reward_window->Find("item_name/texts/Rarity") : nullptr) {
    _chara_rarity_obj_base_pos = rarity->localPosition();
  }
  ResetRewardData();
}

void RewardInfoItem::ResetRewardData() {
  _reward_data_ary.fill(WorkRewardData{});
  _reward_data_idx = 0;
}

void RewardInfoItem::AddRewardData(WorkRewardData data) {
  if (_reward_data_idx >= kSlots) return;
  _reward_data_ary[_reward_data_idx++] = std::move(data);
}

void RewardInfoItem::AddRewardData_fromNodeList(WorkRewardData::TYPE type,
                                                const std::vector<RewardNode>& list) {
  for (const RewardNode& node : list) AddRewardData(WorkRewardData(type, node));
}

// num is the fill level to reach, not the number of blanks to add: with two entries and num 3 one
// blank follows, with three or more none does. The blank keeps the type because ApplySlot picks
// the mark before it checks for emptiness.
void RewardInfoItem::AddRewardData_PadingNop(WorkRewardData::TYPE type, size_t num) {
  while (_reward_data_idx < num && _reward_data_idx < kSlots) {
    WorkRewardData empty;
    empty._type = type;
    AddRewardData(std::move(empty));
  }
}

void RewardInfoItem::Apply() {
  for (size_t i = 0; i < kSlots; ++i) {
    if (engine::SceneObject* slot = gameObject()->Find(SlotName(i))) {
      ApplySlot(slot, _reward_data_ary[i]);
    }
  }
}

void RewardInfoItem::ApplySlot(engine::SceneObject* slot_obj, const WorkRewardData& entry) {
  // Everything is hidden first, so a slot drawn again keeps no part of its former entry.
  for (engine::SceneObject* child : slot_obj->children()) child->SetActive(false);
  if (engine::SceneObject* type = slot_obj->Find("reward_type")) {
    type->SetActive(true);
    const char* mark = entry.GetMarkName();
    for (const char* name : kMarks)
      engine::SetShown(type->Find(name), mark && std::string(mark) == name);
  }
  auto* collider = slot_obj->GetComponent<engine::Collider2D>();
  // An empty slot returns below before its button is touched, so the collider is what has to stop
  // the tap.
  if (collider) collider->SetEnabled(!entry.IsEmpty());
  if (entry.IsEmpty()) {
    engine::SetShown(slot_obj->Find("item_empty"), true);
    return;
  }
  const RewardNode& node = *entry._reward;
  if (engine::SceneObject* ratio = slot_obj->Find("reward_ratio")) {
    ratio->SetActive(true);
    Common::SetFindTextVal(ratio, "_dytext_ratio", node.GetPerLvStr());
  }
  if (engine::SceneObject* icon = slot_obj->Find("Icon")) {
    icon->SetActive(true);
    SetRewardIcon(icon, node, ObjectIconKinds::SIZE::SIZE_76, ObjectIconKinds::FRAME::TOUCH);
  }
  if (auto* button = slot_obj->GetComponent<ButtonAction>()) {
    // The entry is captured by value: the tap comes later, when the array may already hold other
    // rewards.
    button->SetActionFunction([this, entry] { SetRewardWindow(entry); });
  }
}

BackButtonAction RewardInfoItem::CloseAction() {
  return BackButtonAction{this, "CloseRewardWindow", [this] { CloseRewardWindow(); }};
}

void RewardInfoItem::SetRewardWindow(const WorkRewardData& reward_data) {
  if (!_reward_window || reward_data.IsEmpty()) return;
  // When the detail cannot be filled, the window stays closed and no back action is registered.
  if (!FillRewardDetail(*_reward_window, *reward_data._reward,
                        {reward_data.GetTypeName(), _chara_rarity_obj_base_pos.x, {}, false}))
    return;
  if (engine::SceneObject* close = Common::GetFindGameObj(_reward_window, "Close")) {
    if (auto* button = close->GetComponent<ButtonAction>()) {
      // The Close button runs the same action that is registered for going back, so both ways end
      // in CloseRewardWindow.
      button->SetActionFunction(
          [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(CloseAction()); });
    }
  }
  BackButtonInterfaceClass::RegisterBackButtonFunc(CloseAction());
  _reward_window->SetActive(true);
}

void RewardInfoItem::CloseRewardWindow() {
  engine::SetShown(_reward_window, false);
}

}  // namespace League2Select
