#pragma once

// The present result: what changed on the card, by the item's kind, with the heroine reacting
// (her first line for a present, the kind's navigator effect with its sound): the new rarity
// emblem with the caps before and after a rank-up (or the rank points still needed), the level
// and the parameter gains of an experience item, the base costume's favour with its bar and the
// new-scenario notice, the position maps before and after a type change, the caps after a
// top-rarity step, and the four parameters before and after a status-up item.
//
// Template fields: "_navi_chara"; rank-up "_obj_rank_up", "_obj_rank", "_rank_rarity",
// "_text_rank_exp_next", "_obj_rank_up_base", "_rank_up_rarity", "_text_rank_up_exp_next",
// "_text_rank_up_param_max_before", "_text_rank_up_param_max_after" (four each); exp-up
// "_obj_exp_up", "_exp_up_name", "_exp_up_lv_up", "_text_exp_up_param" (eight, each inside a
// parent hidden without gain); favour-up "_obj_favor_up", "_text_favor_up_name",
// "_text_favor_up", "_obj_favor_up_base", "_obj_favor_up_extra", "_favor_up_bar",
// "_obj_favor_up_scenario", "_text_favor_over"; type-change "_obj_type_change" (with
// "group_content/chara_type_before" and "group_content/chara_type_after", each a PositionPanel
// with its "_dytext_position"); top rarity "_obj_sn_rank_up", "_sn_rarity",
// "_text_sn_param_max_before", "_text_sn_param_max_after" (four each); status-up
// "_obj_status_up" ("Dialog/TypeStatusUp": "chara_name_set", "Set_rpt/rarity_emblem",
// "Set_rpt/next_rpt/_dytext_after_rpt", "param_parent/status_<0..3>/_dytext_status_before" and
// "_dytext_status_after").

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "chara/growth/present/PresentRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "ui/window/ConfirmBase.h"

class NaviChara;
class PositionPanel;
class PresetName;
class RarityEmblem;
namespace SpriteUtil {
class BarSpriteRenderer;
}
namespace Chara {

class ConfirmCharaResult : public ConfirmBase {
 public:
  // Finds the type-change and status-up parts; closes the dialog.
  void Init();
  // Nothing for an item outside the growth kinds or without a card.
  void Open(std::shared_ptr<StdChara::CharaDataEx> after, int32_t item_id,
            const std::optional<Value>& result, std::shared_ptr<StdChara::CharaDataEx> before);
  Present::Kind GetKind() const { return _type; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  using Caps = std::array<engine::ObjRef<engine::TextLabel>, 4>;
  void ShowRankUp(const StdChara::CharaDataEx& after, const StdChara::CharaDataEx* before);
  void ShowExpUp(const StdChara::CharaDataEx& after, const StdChara::CharaDataEx* before);
  void ShowFavorUp(const StdChara::CharaDataEx& after, const std::optional<Value>& result);
  void ShowTypeChange(const StdChara::CharaDataEx& after, const StdChara::CharaDataEx* before);
  void ShowSNovaRankUp(const StdChara::CharaDataEx& after, const StdChara::CharaDataEx* before);
  void ShowStatusUp(const StdChara::CharaDataEx& after, const StdChara::CharaDataEx* before);
  void React(const StdChara::CharaDataEx& after);

  Present::Kind _type = Present::Kind::NONE;
  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<engine::SceneObject> _obj_rank_up, _obj_rank, _obj_rank_up_base, _obj_exp_up,
      _exp_up_lv_up, _obj_favor_up, _obj_favor_up_base, _obj_favor_up_extra,
      _obj_favor_up_scenario, _obj_type_change, _obj_sn_rank_up, _obj_status_up;
  engine::ObjRef<RarityEmblem> _rank_rarity, _rank_up_rarity, _sn_rarity, _status_up_rarity;
  engine::ObjRef<PresetName> _exp_up_name, _status_up_name;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _favor_up_bar;
  engine::ObjRef<engine::TextLabel> _text_rank_exp_next, _text_rank_up_exp_next,
      _text_favor_up_name, _text_favor_up, _text_favor_over, _text_status_up_rank_exp_next;
  Caps _text_rank_up_param_max_before, _text_rank_up_param_max_after, _text_sn_param_max_before,
      _text_sn_param_max_after, _status_up_before, _status_up_after;
  std::array<engine::ObjRef<engine::TextLabel>, 8> _text_exp_up_param;
  engine::ObjRef<PositionPanel> _before_position_panel, _after_change_position_panel;
  engine::ObjRef<engine::TextLabel> _before_position_text, _after_position_text;
};

}  // namespace Chara
