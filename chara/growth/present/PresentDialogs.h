#pragma once

// The present confirmation (a counter limited by what the item can still do, and the preview of
// its kind) and the present result (what changed on the card, by kind).
//
// ConfirmCharaPresent fields: "_obj_item_icon", "_text_item_name", "_plus_minus"
// (CharaPresentPlusMuinus), "_obj_present_multi", "_button_present_multi",
// "_obj_present_single", "_button_present_single", the sections "_obj_rank_up",
// "_obj_exp_up", "_obj_favor_up", "_obj_type_change", "_obj_sn_rank_up" and their texts
// "_text_rank_up_next_before", "_text_rank_up_next_after", "_text_exp_up_before",
// "_text_exp_up_after", "_text_favor_up_name", "_text_favor_up_before",
// "_text_favor_up_after", "_text_favor_up_max", "_text_favor_over", "_text_sn_rarity_before",
// "_text_sn_rarity_after", "_text_sn_cost", "_text_sn_gold_before", "_text_sn_gold_after".
//
// ConfirmCharaResult fields: the sections "_obj_rank_up", "_obj_exp_up", "_obj_favor_up",
// "_obj_type_change", "_obj_sn_rank_up", "_obj_status_up", and "_text_rank_rarity",
// "_text_exp_up_lv", "_text_favor_up_name", "_text_favor_up", "_obj_favor_up_scenario",
// "_text_favor_over", "_text_sn_rarity", "_text_status_before" / "_text_status_after" (four
// each).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "chara/growth/present/PresentRules.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "ui/control/PlusMinusCounter.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ObjectIcon;
namespace engine {
class TextLabel;
}
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

class CharaPresent;

class CharaPresentPlusMuinus : public PlusMinusCounter {};

class ConfirmCharaPresent : public ConfirmBase {
 public:
  // In tutorial mode the give button runs `tutorial_give` instead of the request.
  void Init(bool tutorial, std::function<void()> tutorial_give = {});
  // `card` null: the owned card `man_id`; `held` -1: looked up.
  void Open(int32_t man_id, int32_t item_id, CharaPresent* owner,
            std::shared_ptr<StdChara::CharaDataEx> card, int32_t held);
  bool UpdateUseNum(int32_t count, std::shared_ptr<StdChara::CharaDataEx> card);
  int64_t GetSNovaCost(int32_t rarity) const;
  Present::Kind GetKind() const { return _type; }
  int32_t UseNum() const { return _use_num; }
  int32_t UseNumMax() const { return _use_num_max; }
  CharaPresentPlusMuinus* Counter() const { return _plus_minus.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Give();

  Present::Kind _type = Present::Kind::NONE;
  int32_t _man_id = -1;
  std::shared_ptr<const ItemManager::ItemData> _item_data;
  std::shared_ptr<StdChara::CharaDataEx> _card;
  int32_t _item_num = 0;
  int32_t _use_num = 0;
  int32_t _use_num_max = 0;
  CharaPresent* _object_param = nullptr;
  bool _tutorial_flg = false;
  std::function<void()> _tutorial_give;
  engine::ObjRef<ObjectIcon> _item_icon;
  engine::ObjRef<engine::SceneObject> _obj_item_icon, _obj_present_multi, _obj_present_single;
  engine::ObjRef<engine::SceneObject> _obj_rank_up, _obj_exp_up, _obj_favor_up, _obj_type_change,
      _obj_sn_rank_up;
  engine::ObjRef<engine::TextLabel> _text_item_name, _text_rank_up_next_before,
      _text_rank_up_next_after, _text_exp_up_before, _text_exp_up_after, _text_favor_up_name,
      _text_favor_up_before, _text_favor_up_after, _text_favor_up_max, _text_favor_over,
      _text_sn_rarity_before, _text_sn_rarity_after, _text_sn_cost, _text_sn_gold_before,
      _text_sn_gold_after;
  engine::ObjRef<ButtonAction> _button_present_multi, _button_present_single;
  engine::ObjRef<CharaPresentPlusMuinus> _plus_minus;
};

class ConfirmCharaResult : public ConfirmBase {
 public:
  void Init();
  // Nothing for an item outside the growth kinds or without a card.
  void Open(std::shared_ptr<StdChara::CharaDataEx> after, int32_t item_id,
            const std::optional<Value>& result, std::shared_ptr<StdChara::CharaDataEx> before);
  Present::Kind GetKind() const { return _type; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  Present::Kind _type = Present::Kind::NONE;
  engine::ObjRef<engine::SceneObject> _obj_rank_up, _obj_exp_up, _obj_favor_up, _obj_type_change,
      _obj_sn_rank_up, _obj_status_up, _obj_favor_up_scenario;
  engine::ObjRef<engine::TextLabel> _text_rank_rarity, _text_exp_up_lv, _text_favor_up_name,
      _text_favor_up, _text_favor_over, _text_sn_rarity;
  std::array<engine::ObjRef<engine::TextLabel>, 4> _text_status_before, _text_status_after;
};

}  // namespace Chara
