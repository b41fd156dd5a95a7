#include "league/select/windows/exhibition/RewardInfoItem.h"

#include <string>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/Utf8.h"
#include "foundation/common/Common.h"
#include "league/select/windows/RewardPictures.h"
#include "navi/navi/NaviChara.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

constexpr const char* kMarks[] = {"mark_reward_victory", "mark_reward_win", "mark_reward_manual",
                                  "mark_reward_join"};
constexpr int32_t kBasicFace = 1;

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
  for (engine::SceneObject* child : slot_obj->children()) child->SetActive(false);
  if (engine::SceneObject* type = slot_obj->Find("reward_type")) {
    type->SetActive(true);
    const char* mark = entry.GetMarkName();
    for (const char* name : kMarks)
      engine::SetShown(type->Find(name), mark && std::string(mark) == name);
  }
  auto* collider = slot_obj->GetComponent<engine::Collider2D>();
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
    button->SetActionFunction([this, entry] { SetRewardWindow(entry); });
  }
}

BackButtonAction RewardInfoItem::CloseAction() {
  return BackButtonAction{this, "CloseRewardWindow", [this] { CloseRewardWindow(); }};
}

void RewardInfoItem::SetRewardWindow(const WorkRewardData& reward_data) {
  if (!_reward_window || reward_data.IsEmpty()) return;
  const RewardNode& node = *reward_data._reward;
  const auto ids = node.CreateIconIdAry();
  engine::SceneObject* texts = _reward_window->Find("item_name/texts");
  engine::SceneObject* rarity = texts ? texts->Find("Rarity") : nullptr;
  engine::SceneObject* large_icon = _reward_window->Find("large_icon");
  engine::SceneObject* navi_obj = _reward_window->Find("NaviChara");
  std::string name;
  std::string explain;
  if (node.IsType_Chara()) {
    const auto master = GameLib::GameMgr::GetCharaMasterData(ids[0]);
    if (master) name = master->_name.value_or("");
    if (const auto look = GameLib::GameMgr::GetCharaAppearanceDataM(ids[0], ids[1], ids[2])) {
      explain = look->_name;
    }
    if (auto* navi = navi_obj ? navi_obj->GetComponent<NaviChara>() : nullptr) {
      navi->SetChara(ids[0], ids[1], ids[2], kBasicFace, false, false);
    }
    engine::SetShown(navi_obj, true);
    if (rarity) {
      auto* renderer = rarity->GetComponent<engine::SpriteRenderer>();
      if (renderer && master) {
        renderer->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(master->_rarity)));
      }
      engine::Vec3 p = rarity->localPosition();
      // Always from the stored start, so one heroine's name does not shift the next.
      p.x = _chara_rarity_obj_base_pos.x +
            static_cast<float>(engine::SplitCharacters(name).size()) * kRarityStepPerChar;
      rarity->SetLocalPosition(p);
      rarity->SetActive(true);
    }
    engine::SetShown(large_icon, false);
  } else {
    const auto item = ItemManager::GetItemData(ids[0]);
    if (!item) return;
    name = item->_item_name;
    explain = item->_item_text;
    SetRewardIcon(large_icon ? large_icon->Find("animation_base/Icon") : nullptr, node,
                  ObjectIconKinds::SIZE::SIZE_120, ObjectIconKinds::FRAME::NOT_TOUCH);
    engine::SetShown(rarity, false);
    engine::SetShown(navi_obj, false);
    engine::SetShown(large_icon, true);
  }
  if (texts) {
    Common::SetFindTextVal(texts, "_dytext_name", name);
    Common::SetFindTextVal(texts, "_dytext_type", reward_data.GetTypeName());
    Common::SetFindTextVal(texts, "_dytext_explain", explain);
  }
  if (engine::SceneObject* close = Common::GetFindGameObj(_reward_window, "Close")) {
    if (auto* button = close->GetComponent<ButtonAction>()) {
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
