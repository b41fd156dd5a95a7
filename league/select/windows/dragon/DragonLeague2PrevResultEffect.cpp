/*
 * Shows one result panel in three steps that share the component's state. Init hides the panel
 * with all stage and outcome marks, SetDragonLeaguePrevResultEffectData turns on the matching
 * ones, fills the texts and chooses the sound, and StartDragonLeaguePrevResultEffect shows the
 * panel and plays that sound. The data step never hides a mark, so Init must come before it. OK
 * and the back key both lead to HideEffect, which runs the stored callback.
 */
#include "league/select/windows/dragon/DragonLeague2PrevResultEffect.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "data/object/ObjectData.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace League2Select {
namespace {

// The reward goes into the list's second entry; a shorter list leaves the reward unshown.
constexpr size_t kRewardIconIndex = 1;

void SetCommaText(TextUnit* unit, int32_t value) {
  if (unit) unit->SetText(Common::GetValueCommaStr(value));
}

}  // namespace

void DragonLeague2PrevResultEffect::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _result_effect_obj, _result_effect_callback,
                   _dragon_league_stage_obj_list, _dragon_league_updown_obj_list, _text_unit_rank,
                   _text_unit_point, _text_unit_up_border, _text_unit_down_border,
                   _reward_parent_obj, _reward_icon_obj_list, _button_ok);
}

// Four digits is a minimum, so 116 gives "se_0116". The buffer fits every int32_t: three letters,
// at most eleven characters and the terminator make 15.
std::string DragonLeague2PrevResultEffect::SeName(int32_t se_no) {
  char text[16];
  std::snprintf(text, sizeof text, "se_%04d", se_no);
  return text;
}

void DragonLeague2PrevResultEffect::Init() {
  for (const auto& obj : _dragon_league_stage_obj_list) engine::SetShown(obj.get(), false);
  for (const auto& obj : _dragon_league_updown_obj_list) engine::SetShown(obj.get(), false);
  engine::SetShown(_result_effect_obj.get(), false);
}

void DragonLeague2PrevResultEffect::SetRewardNumerImage(engine::SceneObject* a_number_obj,
                                                        const GameLib::ObjectData& a_object_data) {
  if (!a_number_obj) return;
  // Clamped first, so that the remainders below cannot be negative.
  const int64_t count = std::max<int64_t>(a_object_data._num, 0);
  // Ones first; the last place holds everything from ten thousand up.
  const struct {
    const char* name;
    int64_t digit;
  } places[] = {{"num 4", count % 10},
                {"num 3", count / 10 % 10},
                {"num 2", count / 100 % 10},
                {"num 1", count / 1000 % 10},
                {"num", count / 10000}};
  // Zero still takes one place and shows as "0".
  const int shown = count < 10 ? 1 : count < 100 ? 2 : count < 1000 ? 3 : count < 10000 ? 4 : 5;
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject* place = a_number_obj->Find(places[i].name);
    engine::SetShown(place, i < shown);
    auto* renderer = place && i < shown ? place->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) {
      renderer->SetSprite(SpriteManager::SetSprite(Resource::GetLeagueResultNumber(
          Resource::Start_Number, static_cast<int32_t>(places[i].digit))));
    }
  }
  engine::SetShown(a_number_obj->Find("camma"), shown >= 4);
  // The places left out, 0.24 each, and the gap a number without a separator keeps.
  static constexpr float kPlaceWidth = 0.24f;
  static constexpr float kGap = 0.07f;
  // For 7, one place is shown and the shift is 0.24 × 4 + 0.07 = 1.03; for 1234 it is 0.24, and
  // for five places it is 0, so "by" stays put.
  const float shift = shown >= 4 ? kPlaceWidth * (5 - shown) : kPlaceWidth * (5 - shown) + kGap;
  if (engine::SceneObject* by = a_number_obj->Find("by"); by && shift > 0.0f) {
    engine::Vec3 position = by->localPosition();
    // The shift is added to the present position, so "by" must still stand where the layout put it
    // when this is called.
    position.x += shift;
    by->SetLocalPosition(position);
  }
}

void DragonLeague2PrevResultEffect::SetDragonLeaguePrevResultEffectData(
    const DragonLeague2Data& a_dragon_league_data,
    const DragonLeague2Data::DragonLeague2PrevResultData& a_dragon_league_prev_result_data,
    std::function<void()> callback) {
  _callback = std::move(callback);
  const auto& result = a_dragon_league_prev_result_data;
  const int32_t stage = result.GetNextStage();
  // A stage outside the list lights no mark; the rest of the panel is still filled.
  if (stage >= 0 && static_cast<size_t>(stage) < _dragon_league_stage_obj_list.size()) {
    engine::SetShown(_dragon_league_stage_obj_list[static_cast<size_t>(stage)].get(), true);
  }
  // Indexes the outcome list: 0 is up, 1 is down and 2, the default, is kept.
  size_t outcome = 2;
  if (result.IsStageUp()) {
    outcome = 0;
    _play_se_no = SE_STAGE_UP;
  } else if (result.IsStageDown()) {
    outcome = 1;
    _play_se_no = SE_STAGE_DOWN;
  } else {
    // A kept stage normally has its own sound, but with an up border of 100 percent it plays the
    // stage-up one.
    _play_se_no = a_dragon_league_data.GetUpPer() == 100 ? SE_STAGE_UP : SE_STAGE_KEPT;
  }
  if (outcome < _dragon_league_updown_obj_list.size()) {
    engine::SetShown(_dragon_league_updown_obj_list[outcome].get(), true);
  }
  SetCommaText(_text_unit_rank.get(), result.GetRank());
  SetCommaText(_text_unit_point.get(), result.GetPoint());
  SetCommaText(_text_unit_up_border.get(), result.GetUpBorder());
  SetCommaText(_text_unit_down_border.get(), result.GetDownBorder());
  SetReward(result.GetRankReward());
  // OK gets its action only when it appears. The action is the one the back key is registered
  // with, so both ways out end in HideEffect. The lambda holds this, so the component must outlive
  // the animation's callback.
  auto show_ok = [this] {
    if (ButtonAction* ok = _button_ok.get()) {
      ok->gameObject()->SetActive(true);
      ok->SetActionFunction(
          [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(HideAction()); });
    }
  };
  if (AnimationCallback* anim = _result_effect_callback.get()) {
    anim->SetCallbackAnimationFinish(show_ok);
  } else {
    // With no animation to report its end, OK has to appear at once or the panel would offer no
    // button.
    show_ok();
  }
}

std::string DragonLeague2PrevResultEffect::RewardText(const RewardNode& node) {
  switch (node._type) {
    case RewardNode::TYPE_G: {
      const auto item = ItemManager::GetItemData(RewardNode::ITEM_ID_G);
      // An item missing from the master data keeps its count: three of it read "×3".
      return (item ? item->_item_name : std::string()) + "×" + std::to_string(node._num);
    }
    case RewardNode::TYPE_ITEM: {
      const auto item = ItemManager::GetItemData(node._id);
      return (item ? item->_item_name : std::string()) + "×" + std::to_string(node._num);
    }
    case RewardNode::TYPE_CHARA: {
      if (!GameLib::GameMgr::IsCreated()) return "";
      // The id packs the pose and costume beside the heroine, as the icon reads it.
      const int32_t chara_id = node.CreateIconIdAry()[0];
      // The user owns the heroine by the time the result is shown; a name only then.
      if (!GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id)) return "";
      // Heroines carry no count. A missing row or an unset name gives an empty text.
      const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
      return master ? master->_name.value_or("") : std::string();
    }
    default:
      return "";
  }
}

void DragonLeague2PrevResultEffect::SetReward(const std::vector<RewardNode>& rank_reward) {
  if (kRewardIconIndex >= _reward_icon_obj_list.size()) return;
  engine::SceneObject* slot = _reward_icon_obj_list[kRewardIconIndex].get();
  if (!slot) return;
  engine::SceneObject* icon = slot->Find("Icon");
  // Starts from the empty look, so that an empty reward list can simply return and leave the
  // placeholder visible.
  engine::SetShown(icon, false);
  engine::SetShown(slot->Find("item_empty"), true);
  if (rank_reward.empty()) return;
  // Only the first rank reward is shown, however many the list holds.
  const RewardNode& node = rank_reward.front();
  using ObjectIconKinds::FRAME;
  using ObjectIconKinds::SIZE;
  using ObjectIconKinds::TYPE;
  auto* object_icon = icon ? icon->GetOrAddComponent<ObjectIcon>() : nullptr;
  if (object_icon) {
    const auto ids = node.CreateIconIdAry();
    switch (node._type) {
      case RewardNode::TYPE_G:
        object_icon->SetIcon(TYPE::G, SIZE::SIZE_76, -1, 0, 0, FRAME::NOT_TOUCH);
        break;
      case RewardNode::TYPE_ITEM:
        object_icon->SetIcon(TYPE::ITEM, SIZE::SIZE_76, node._id, 0, 0, FRAME::NOT_TOUCH);
        break;
      case RewardNode::TYPE_CHARA:
        object_icon->SetIcon(TYPE::CHARA, SIZE::SIZE_76, ids[0], ids[1], ids[2], FRAME::NOT_TOUCH);
        // An extra of -1 means the node names no rarity, and the icon keeps the one SetIcon gave
        // it.
        if (node._extra != -1) object_icon->SetRarity(node._extra);
        break;
      default:
        break;
    }
  }
  if (engine::SceneObject* parent = _reward_parent_obj.get()) {
    Common::SetFindTextVal(parent, "text_recieve", RewardText(node));
  }
  engine::SetShown(icon, true);
  engine::SetShown(slot->Find("item_empty"), false);
}

// Built anew for each use with the same owner and name, so the registration and the OK button
// describe one action.
BackButtonAction DragonLeague2PrevResultEffect::HideAction() {
  return {this, "HideEffect", [this] { HideEffect(); }};
}

void DragonLeague2PrevResultEffect::StartDragonLeaguePrevResultEffect() {
  BackButtonInterfaceClass::RegisterBackButtonFunc(HideAction());
  engine::SetShown(_result_effect_obj.get(), true);
  // Over the whole scene, its gauges included, until OK. The shown object is raised, not the
  // template's root: the tap area it is given then hides with it.
  DialogLayer::Raise(_result_effect_obj.get());
  // The number was chosen by SetDragonLeaguePrevResultEffectData; without that call it is still 0
  // and the name would be "se_0000".
  AudioManager::PlaySe(SeName(_play_se_no), std::string(SE_GROUP), false);
}

void DragonLeague2PrevResultEffect::HideEffect() {
  engine::SetShown(_result_effect_obj.get(), false);
  // Runs after the panel is hidden, so whatever the callback opens does not start beneath it. An
  // empty callback is allowed.
  if (_callback) _callback();
}

PITCH_REGISTER_COMPONENT(DragonLeague2PrevResultEffect)

}  // namespace League2Select
