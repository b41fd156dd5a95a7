/*
 * Runs the two dialogs around giving an item to a card: one previews the effect for a chosen count
 * and hands the request to its owner, the other shows the outcome. In the confirmation, Open
 * stores the card, item, owner and usable maximum, then UpdateUseNum recomputes the preview at
 * opening and again from the counter's callback. The count it leaves in _use_num is what Give
 * sends when a button is pressed, so preview and request share one number. The result dialog keeps
 * only the kind and is filled anew from the cards passed to its Open.
 */
#include "chara/growth/present/PresentDialogs.h"

#include <algorithm>

#include "chara/growth/favor/FavorRules.h"
#include "chara/growth/present/CharaPresent.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/UserData.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemUseNum.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Present::Kind;

// Skips labels that are not bound, so the code below can fill each preview without testing every
// part.
void Text(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Show(const engine::ObjRef<engine::SceneObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
std::string Comma(int64_t value) {
  return Common::GetValueCommaStr(value);
}
// The -1 from GetNextRarityExp means there is no next value, and is shown as a dash.
std::string NextRarity(int32_t rank_exp) {
  const int32_t next = StdChara::GetNextRarityExp(rank_exp);
  return next == -1 ? "-" : std::to_string(next);
}

}  // namespace

// The tutorial flag and its callback stay in force for every later Open until Init is called
// again.
void ConfirmCharaPresent::Init(bool tutorial, std::function<void()> tutorial_give) {
  _tutorial_flg = tutorial;
  _tutorial_give = std::move(tutorial_give);
  Off();
}

// The price belongs to the owner; before Open has set one the answer is 0.
int64_t ConfirmCharaPresent::GetSNovaCost(int32_t rarity) const {
  return _object_param ? _object_param->GetSNovaCost(rarity) : 0;
}

void ConfirmCharaPresent::Give() {
  // The tutorial gives nothing: its own driver shows its result.
  if (_tutorial_flg) {
    if (_tutorial_give) _tutorial_give();
    return;
  }
  // Both are set by Open. The count is read at the moment of the press, so it is the last one
  // UpdateUseNum accepted.
  if (!_object_param || !_item_data) return;
  _object_param->ExePresent(_man_id, _item_data->_item_id, _use_num);
}

void ConfirmCharaPresent::Open(int32_t man_id, int32_t item_id, CharaPresent* owner,
                               std::shared_ptr<StdChara::CharaDataEx> card, int32_t held) {
  // A top-rarity preview may have switched the buttons off for lack of gold. They are switched on
  // again here, because the other kinds never touch them.
  if (_button_present_multi) _button_present_multi->SetActive(true);
  if (_button_present_single) _button_present_single->SetActive(true);
  if (!card && GameLib::GameMgr::IsCreated())
    card = GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
  if (!card) return;
  _card = card;
  _man_id = man_id;
  _item_data = ItemManager::GetItemData(item_id);
  _object_param = owner;
  // Without item data the dialog is not opened, though the card, id and owner have already been
  // replaced by this point.
  if (!_item_data) return;
  _type = Present::KindOf(_item_data->_item_category);
  // The callbacks outlive this call, so they hold a reference that is tested on each use instead
  // of a bare this pointer.
  engine::ObjRef<ConfirmCharaPresent> self(this);
  if (_button_present_single) {
    _button_present_single->SetDecisionState(ButtonAction::State::NONE);
    _button_present_single->SetActionFunction([self] {
      if (!self) return;
      // Gives first and closes afterwards, so the request or the tutorial callback starts while
      // this dialog is still open. The multi button below does it in the opposite order.
      self->Give();
      self->Off();
    });
  }
  if (_button_present_multi) {
    _button_present_multi->SetDecisionState(ButtonAction::State::NONE);
    _button_present_multi->SetActionFunction([self] {
      if (!self) return;
      // Closes first, so whatever Give opens in response is not followed by this dialog's Off.
      self->Off();
      self->Give();
    });
  }
  // The icon object is made once and kept; later openings only change the item it shows.
  if (!_item_icon && _obj_item_icon) {
    engine::SceneObject* made = engine::Instantiate("Prefabs/Common/Icon", _obj_item_icon.get());
    _item_icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
  }
  if (_item_icon)
    _item_icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, item_id, 0, 0,
                        ObjectIcon::FRAME::NOT_TOUCH);
  Show(_obj_rank_up, _type == Kind::RANK_UP);
  Show(_obj_exp_up, _type == Kind::EXP_UP);
  Show(_obj_favor_up, _type == Kind::FAVOR_UP);
  Show(_obj_type_change, _type == Kind::TYPE_CHANGE);
  Show(_obj_sn_rank_up, _type == Kind::SN_RANK_UP);
  // Type-change items use the single layout without a choice of count, and every other kind uses
  // the multi layout.
  Show(_obj_present_multi, _type != Kind::TYPE_CHANGE);
  Show(_obj_present_single, _type == Kind::TYPE_CHANGE);
  // -1 asks for the held count to be looked up. A caller that already knows the count passes it,
  // and 0 is taken as a real count.
  if (held == -1) held = Present::HeldCount(item_id, *card).count;
  _item_num = held;
  // The limit depends on the item, the card and the held count together, so it must be worked out
  // after all three are settled and before the counter is set up.
  _use_num_max = ItemManager::GetUseNum(*_item_data, *card, held);
  // The callback passes the stored _card, so each change of the counter is previewed against the
  // card given at opening and not against a fresh lookup.
  if (_plus_minus)
    _plus_minus->Init(1, 1, _use_num_max, [self] {
      if (self && self->_plus_minus)
        self->UpdateUseNum(self->_plus_minus->GetConvert(), self->_card);
    });
  // The first preview also decides whether the dialog appears: if nothing can be used, or the kind
  // is NONE, it returns false and the dialog is not opened.
  if (UpdateUseNum(1, card)) On();
}

bool ConfirmCharaPresent::UpdateUseNum(int32_t count, std::shared_ptr<StdChara::CharaDataEx> card) {
  if (!card && GameLib::GameMgr::IsCreated())
    card = GameLib::GameMgr::GetInstance()->GetCharaData(_man_id);
  // The check on the maximum also protects the clamp below, which is undefined when its upper
  // bound is under its lower one.
  if (!card || !_item_data || _use_num_max <= 0) return false;
  _use_num = std::clamp(count, 0, _use_num_max);
  if (_type == Kind::NONE) return false;
  const std::string& name = _item_data->_item_name;
  // Type-change items show the name alone. Others add the stock before and after: holding 12 and
  // using 3 reads 12 → 9.
  if (_item_data->_item_category == static_cast<int32_t>(ItemManager::CATEGORY::CHARA_TYPE))
    Text(_text_item_name, name);
  else if (_text_item_name)
    _text_item_name->SetMarkedText(name + "(Remaining: " + std::to_string(_item_num) +
                                   " → <color=#FFDD00>" + std::to_string(_item_num - _use_num) +
                                   "</color>)");
  // One factor is widened first, so the product is computed in 64 bits and a strong item times a
  // large count does not overflow.
  const int64_t gain = int64_t{_item_data->_effect} * _use_num;
  switch (_type) {
    case Kind::RANK_UP: {
      // The sum is limited to the 32-bit maximum before it is narrowed, so it cannot wrap to a
      // negative number.
      const auto after = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, card->_rank_exp + gain));
      Text(_text_rank_up_next_before, NextRarity(card->_rank_exp));
      Text(_text_rank_up_next_after, NextRarity(after));
      break;
    }
    case Kind::EXP_UP: {
      // Experience stops at the base value of the card's maximum level. If that value were 5,000,
      // a card at 4,800 given 600 would preview 5,000, and the level is then derived from the
      // limited figure.
      const int64_t exp =
          std::min<int64_t>(card->_exp + gain, StdChara::GetvExpBase(card->_max_lv));
      const int32_t lv = StdChara::GetLvExp(static_cast<int32_t>(exp), card->_max_lv);
      Text(_text_exp_up_before, "Lv " + std::to_string(card->_lv) + " (" + Comma(card->_exp) + ")");
      Text(_text_exp_up_after, "Lv " + std::to_string(lv) + " (" + Comma(exp) + ")");
      break;
    }
    case Kind::FAVOR_UP: {
      const Favor::CostumeFavor base = Favor::FavorOf(*card, Favor::kDefaultCostume);
      // Two limits apply: the total stops at the global favour maximum, while the part the costume
      // itself can use stops at base.max. With a costume maximum of 500, 480 plus 50 gives after =
      // 530 and shown = 500, so the overflow branch runs; 480 plus 10 gives 490 for both and reads
      // 490/500.
      const int64_t after =
          std::min<int64_t>(base.favor + gain, StdChara::ConstInt(GameLib::Def::MAX_CHARA_FAVOR));
      const int64_t shown = std::min<int64_t>(after, base.max);
      const auto costume = card->_appearance_data.find(Favor::kDefaultCostume);
      const auto* row = costume != card->_appearance_data.end() && costume->second
                            ? costume->second->_dataM.get()
                            : nullptr;
      Text(_text_favor_up_name, row ? row->_name : std::string());
      Text(_text_favor_up_before, Comma(base.favor));
      // Both branches set the same position and texts, because the counter can cross the limit in
      // either direction and anything left unset would remain from the previous count.
      if (shown < after) {
        if (_text_favor_up_after)
          _text_favor_up_after->gameObject()->SetLocalPosition({2.1f, 0.0f, 0.0f});
        Text(_text_favor_up_after, Comma(after));
        Text(_text_favor_up_max, "");
        Text(_text_favor_over,
             "Trust above 500 is stored for use on\nother uniforms, or Lumen Boards.");
      } else {
        if (_text_favor_up_after)
          _text_favor_up_after->gameObject()->SetLocalPosition({1.56f, 0.0f, 0.0f});
        Text(_text_favor_up_after, Comma(shown));
        Text(_text_favor_up_max, "/" + std::to_string(base.max));
        Text(_text_favor_over, "");
      }
      break;
    }
    case Kind::SN_RANK_UP: {
      // The displayed rarity is held at the global limit.
      const int32_t after = std::min(card->_rarity + _use_num,
                                     StdChara::ConstInt(GameLib::Def::MAX_CHARA_RARITY_LIMIT));
      int64_t cost = 0;
      // Each step is priced by the rarity it starts from: a card at rarity 5 with a count of 3
      // pays the costs for 5, 6 and 7.
      for (int32_t i = 0; i < _use_num; ++i) cost += GetSNovaCost(card->_rarity + i);
      const int64_t gold = UserData::GetGold();
      Text(_text_sn_rarity_before, std::to_string(card->_rarity));
      Text(_text_sn_rarity_after, std::to_string(after));
      Text(_text_sn_cost, Comma(cost) + "G");
      Text(_text_sn_gold_before, Comma(gold) + "G");
      Text(_text_sn_gold_after, Comma(gold - cost) + "G");
      // Checked again on every change of the count, so lowering it to an affordable number turns
      // the buttons back on.
      const bool enough = gold >= cost;
      if (_button_present_multi) _button_present_multi->SetActive(enough);
      if (_button_present_single) _button_present_single->SetActive(enough);
      break;
    }
    // The remaining kinds have no figures to preview here; they still return true, so the dialog
    // opens with the name and its kind's panel.
    default:
      break;
  }
  return true;
}

void ConfirmCharaPresent::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("_obj_item_icon", _obj_item_icon);
  reader.Bind("_text_item_name", _text_item_name);
  reader.Bind("_plus_minus", _plus_minus);
  reader.Bind("_obj_present_multi", _obj_present_multi);
  reader.Bind("_button_present_multi", _button_present_multi);
  reader.Bind("_obj_present_single", _obj_present_single);
  reader.Bind("_button_present_single", _button_present_single);
  reader.Bind("_obj_rank_up", _obj_rank_up);
  reader.Bind("_obj_exp_up", _obj_exp_up);
  reader.Bind("_obj_favor_up", _obj_favor_up);
  reader.Bind("_obj_type_change", _obj_type_change);
  reader.Bind("_obj_sn_rank_up", _obj_sn_rank_up);
  reader.Bind("_text_rank_up_next_before", _text_rank_up_next_before);
  reader.Bind("_text_rank_up_next_after", _text_rank_up_next_after);
  reader.Bind("_text_exp_up_before", _text_exp_up_before);
  reader.Bind("_text_exp_up_after", _text_exp_up_after);
  reader.Bind("_text_favor_up_name", _text_favor_up_name);
  reader.Bind("_text_favor_up_before", _text_favor_up_before);
  reader.Bind("_text_favor_up_after", _text_favor_up_after);
  reader.Bind("_text_favor_up_max", _text_favor_up_max);
  reader.Bind("_text_favor_over", _text_favor_over);
  reader.Bind("_text_sn_rarity_before", _text_sn_rarity_before);
  reader.Bind("_text_sn_rarity_after", _text_sn_rarity_after);
  reader.Bind("_text_sn_cost", _text_sn_cost);
  reader.Bind("_text_sn_gold_before", _text_sn_gold_before);
  reader.Bind("_text_sn_gold_after", _text_sn_gold_after);
}

void ConfirmCharaResult::Init() {
  Off();
}

void ConfirmCharaResult::Open(std::shared_ptr<StdChara::CharaDataEx> after, int32_t item_id,
                              const std::optional<Value>& result,
                              std::shared_ptr<StdChara::CharaDataEx> before) {
  const auto item = ItemManager::GetItemData(item_id);
  const Kind kind = item ? Present::KindOf(item->_item_category) : Kind::NONE;
  // Refused items and a missing card leave before _type changes, so GetKind keeps reporting the
  // last result shown.
  if (kind == Kind::NONE || kind == Kind::RARITY_FRAGMENT || !after) return;
  _type = kind;
  Show(_obj_rank_up, kind == Kind::RANK_UP);
  Show(_obj_exp_up, kind == Kind::EXP_UP);
  Show(_obj_favor_up, kind == Kind::FAVOR_UP);
  Show(_obj_type_change, kind == Kind::TYPE_CHANGE);
  Show(_obj_sn_rank_up, kind == Kind::SN_RANK_UP);
  Show(_obj_status_up, kind == Kind::STATUS_UP);
  On();
  switch (kind) {
    case Kind::RANK_UP:
      Text(_text_rank_rarity, "Rarity " + std::to_string(after->_rarity) + " (next " +
                                  NextRarity(after->_rank_exp) + ")");
      break;
    case Kind::EXP_UP:
      // Without a before card the same level stands on both sides of the arrow.
      Text(_text_exp_up_lv, "Lv " + std::to_string(before ? before->_lv : after->_lv) + " → " +
                                std::to_string(after->_lv));
      break;
    case Kind::FAVOR_UP: {
      const Favor::CostumeFavor base = Favor::FavorOf(*after, Favor::kDefaultCostume);
      // During the opening tutorial a fixed 10 replaces the card's real favour, for the number and
      // the total alike.
      const int32_t favor = OpeningTutorial::GetInstance()->IsNowOpening() ? 10 : base.favor;
      const auto costume = after->_appearance_data.find(Favor::kDefaultCostume);
      const auto* row = costume != after->_appearance_data.end() && costume->second
                            ? costume->second->_dataM.get()
                            : nullptr;
      Text(_text_favor_up_name, row ? row->_name : std::string());
      // The number is held at the costume's maximum; a favour of 620 against 500 reads 500 here
      // and 620 in the total below.
      Text(_text_favor_up, Comma(std::min(base.max, favor)));
      // A missing result or text that is not a number counts as nothing unlocked, and the notice
      // is hidden.
      const auto unlocked = result ? NumberText::ParseInt32(result->ToText()) : std::nullopt;
      Show(_obj_favor_up_scenario, unlocked && *unlocked > 0);
      if (_text_favor_over)
        _text_favor_over->SetMarkedText(
            favor > base.max ? "Total: <color=#FFFF00>" + Comma(favor) + "</color>" : "");
      break;
    }
    case Kind::SN_RANK_UP:
      Text(_text_sn_rarity, "Rarity " + std::to_string(after->_rarity));
      break;
    case Kind::STATUS_UP:
      // One index walks both lists and its limit comes from the after list, so the before list
      // must be at least as long. The index is also the parameter number.
      for (size_t p = 0; p < _text_status_after.size(); ++p) {
        const auto index = static_cast<int32_t>(p);
        Text(_text_status_before[p],
             std::to_string(before ? StdChara::ParamAt(before->_param, index) : 0));
        Text(_text_status_after[p], std::to_string(StdChara::ParamAt(after->_param, index)));
      }
      break;
    // A type change needs no text of its own here; switching its panel on above is all it gets.
    default:
      break;
  }
}

void ConfirmCharaResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("_obj_rank_up", _obj_rank_up);
  reader.Bind("_obj_exp_up", _obj_exp_up);
  reader.Bind("_obj_favor_up", _obj_favor_up);
  reader.Bind("_obj_type_change", _obj_type_change);
  reader.Bind("_obj_sn_rank_up", _obj_sn_rank_up);
  reader.Bind("_obj_status_up", _obj_status_up);
  reader.Bind("_obj_favor_up_scenario", _obj_favor_up_scenario);
  reader.Bind("_text_rank_rarity", _text_rank_rarity);
  reader.Bind("_text_exp_up_lv", _text_exp_up_lv);
  reader.Bind("_text_favor_up_name", _text_favor_up_name);
  reader.Bind("_text_favor_up", _text_favor_up);
  reader.Bind("_text_favor_over", _text_favor_over);
  reader.Bind("_text_sn_rarity", _text_sn_rarity);
  // The order of the bound lists matters: entry n shows parameter n, on both the before and the
  // after side.
  reader.BindList("_text_status_before", _text_status_before);
  reader.BindList("_text_status_after", _text_status_after);
}

PITCH_REGISTER_COMPONENT(CharaPresentPlusMuinus)
PITCH_REGISTER_COMPONENT(ConfirmCharaPresent)
PITCH_REGISTER_COMPONENT(ConfirmCharaResult)

}  // namespace Chara
