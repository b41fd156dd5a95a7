#pragma once

// The present confirmation: the item with its count, a counter limited by what the item can
// still do for the card, and the preview of its kind with the card's icon and name panel: the
// rarity emblems and rank points before and after (rank items), the level, experience and their
// bars (experience items), the base costume's favour and its bars (favour items), the position
// maps before and after (type-change items, given one at a time) and the rarity emblems and gold
// of a top-rarity step.
//
// Template fields: "_obj_item_icon", "_text_item_name", "_plus_minus"
// (CharaPresentPlusMuinus), "_obj_present_multi", "_button_present_multi",
// "_obj_present_single", "_button_present_single"; rank-up "_obj_rank_up", "_obj_rank_up_icon",
// "_rank_up_name", "_rank_up_rarity_before", "_rank_up_rarity_after",
// "_text_rank_up_next_before", "_text_rank_up_next_after"; exp-up "_obj_exp_up",
// "_obj_exp_up_icon", "_exp_up_name_before", "_exp_up_name_after", "_exp_up_bar_before",
// "_exp_up_bar_after"; favour-up "_obj_favor_up", "_obj_favor_up_icon", "_favor_up_name",
// "_text_favor_up_name", "_text_favor_up", "_obj_favor_up_base", "_obj_favor_up_extra",
// "_favor_up_bar_before", "_favor_up_bar_after", "_text_favor_up_before",
// "_text_favor_up_after", "_text_favor_up_max", "_text_favor_over"; type-change
// "_obj_type_change", "_obj_type_change_icon", "_type_change_name", "_type_change_before",
// "_type_change_after"; top rarity "_obj_sn_rank_up", "_sn_rarity_before", "_sn_rarity_after",
// "_text_sn_cost", "_text_sn_gold_before", "_text_sn_gold_after".

#include <cstdint>
#include <functional>
#include <memory>

#include "chara/growth/present/PresentRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/PlusMinusCounter.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ObjectIcon;
class PositionPanel;
class PresetName;
class RarityEmblem;
namespace SpriteUtil {
class BarSpriteRenderer;
}
namespace Chara {

class CharaPresent;

class CharaPresentPlusMuinus : public PlusMinusCounter {};

class ConfirmCharaPresent : public ConfirmBase {
 public:
  static constexpr const char* kFavorOverText =
      "Trust above 500 is stored for use on\nother uniforms, or Lumen Boards.";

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
  void ShowRankUp(const StdChara::CharaDataEx& card, int64_t gain);
  void ShowExpUp(const StdChara::CharaDataEx& card, int64_t gain);
  void ShowFavorUp(const StdChara::CharaDataEx& card, int64_t gain);
  void ShowTypeChange(const StdChara::CharaDataEx& card);
  void ShowSNovaRankUp(const StdChara::CharaDataEx& card);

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
  engine::ObjRef<ObjectIcon> _item_icon, _rank_up_icon, _exp_up_icon, _favor_up_icon,
      _type_change_icon;
  engine::ObjRef<engine::SceneObject> _obj_item_icon, _obj_present_multi, _obj_present_single;
  engine::ObjRef<engine::SceneObject> _obj_rank_up, _obj_exp_up, _obj_favor_up, _obj_type_change,
      _obj_sn_rank_up;
  engine::ObjRef<engine::SceneObject> _obj_rank_up_icon, _obj_exp_up_icon, _obj_favor_up_icon,
      _obj_type_change_icon, _obj_favor_up_base, _obj_favor_up_extra;
  engine::ObjRef<PresetName> _rank_up_name, _exp_up_name_before, _exp_up_name_after,
      _favor_up_name, _type_change_name;
  engine::ObjRef<RarityEmblem> _rank_up_rarity_before, _rank_up_rarity_after, _sn_rarity_before,
      _sn_rarity_after;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _exp_up_bar_before, _exp_up_bar_after,
      _favor_up_bar_before, _favor_up_bar_after;
  engine::ObjRef<PositionPanel> _type_change_before, _type_change_after;
  engine::ObjRef<engine::TextLabel> _text_item_name, _text_rank_up_next_before,
      _text_rank_up_next_after, _text_favor_up_name, _text_favor_up, _text_favor_up_before,
      _text_favor_up_after, _text_favor_up_max, _text_favor_over, _text_sn_cost,
      _text_sn_gold_before, _text_sn_gold_after;
  engine::ObjRef<ButtonAction> _button_present_multi, _button_present_single;
  engine::ObjRef<CharaPresentPlusMuinus> _plus_minus;
};

}  // namespace Chara
