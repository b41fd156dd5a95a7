/*
 * Previews what giving a number of one item would do to a card, and hands the confirmed number to
 * the owner. Open resolves the card and item, chooses the section for the item's kind, finds the
 * largest usable number and shows the dialog only if the first UpdateUseNum succeeds. Each change
 * of the plus-minus control runs UpdateUseNum again, which stores the number in _use_num and
 * redraws the before and after values. Give sends that same _use_num, so the request matches the
 * preview. The previews are worked out locally and leave the card as it is.
 */
#include "chara/growth/present/ConfirmCharaPresent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chara/detail/ViewParts.h"
#include "chara/growth/GrowthIcons.h"
#include "chara/growth/favor/FavorRules.h"
#include "chara/growth/present/CharaPresent.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/ProperPositionType.h"
#include "data/item/ItemUseNum.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/PresetName.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Parts::Text;

using Present::Kind;
using Bar = SpriteUtil::BarSpriteRenderer;

// Over the dialog's body (order 300).
constexpr int32_t kIconOrder = 312;
constexpr int32_t kPositions = 10;

// A result of -1 means there is no further threshold and is shown as a dash.
std::string NextRarity(int32_t rank_exp) {
  const int32_t next = StdChara::GetNextRarityExp(rank_exp);
  return next == -1 ? "-" : std::to_string(next);
}
// The fill of a bar, and the rate it shows.
float SetBar(const engine::ObjRef<Bar>& bar, int64_t now, int64_t max, Bar::DIR dir) {
  // A max of 0 gives a rate of 0 instead of a division by zero. The bar itself gets a max of at
  // least 1 and a value no higher than max: 150 of 100 is drawn as 100 of 100 with rate 1, and 5
  // of 0 as 0 of 1 with rate 0.
  const float rate =
      max > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
  if (bar) {
    bar->SetParam(static_cast<int32_t>(std::min<int64_t>(now, max)),
                  static_cast<int32_t>(std::max<int64_t>(max, 1)), dir);
    bar->UpdateSprite();
  }
  return rate;
}
// The experience gained within its level and the span to the next; 0 of 1 at the cap.
std::pair<int64_t, int64_t> LevelProgress(int64_t exp, int32_t lv, int32_t max_lv) {
  // With a level that starts at 1000 and a next one at 1500, an experience of 1200 gives 200 of
  // 500. A negative next value marks the cap. The span is kept at 1 or more so that it can serve
  // as a divisor.
  const int32_t next = StdChara::GetNextExpBase(lv, max_lv);
  if (next < 0) return {0, 1};
  const int32_t base = StdChara::GetvExpBase(lv);
  return {exp - base, std::max(next - base, 1)};
}
// The levels of positions 1 to 10 of a grow type.
std::vector<int32_t> Aptitudes(const ProperPositionType& type) {
  // The names count from 1 but the vector from 0, so "position1" lands at index 0.
  std::vector<int32_t> levels;
  for (int32_t n = 1; n <= kPositions; ++n)
    levels.push_back(type.ProperAt("position" + std::to_string(n)));
  return levels;
}

}  // namespace

void ConfirmCharaPresent::Init(bool tutorial, std::function<void()> tutorial_give) {
  _tutorial_flg = tutorial;
  _tutorial_give = std::move(tutorial_give);
  Off();
}

// Without an owner each step costs 0, so the preview of a rarity rise shows no charge.
int64_t ConfirmCharaPresent::GetSNovaCost(int32_t rarity) const {
  return _object_param ? _object_param->GetSNovaCost(rarity) : 0;
}

void ConfirmCharaPresent::Give() {
  // The tutorial gives nothing: its own driver shows its result.
  if (_tutorial_flg) {
    if (_tutorial_give) _tutorial_give();
    return;
  }
  if (!_object_param || !_item_data) return;
  // _use_num is the number last accepted by UpdateUseNum. The owner ignores the call if an earlier
  // present is still running.
  _object_param->ExePresent(_man_id, _item_data->_item_id, _use_num);
}

void ConfirmCharaPresent::Open(int32_t man_id, int32_t item_id, CharaPresent* owner,
                               std::shared_ptr<StdChara::CharaDataEx> card, int32_t held) {
  // The dialog is reused, and ShowSNovaRankUp may have switched both buttons off for lack of gold
  // the last time, so they are switched on before anything else.
  if (_button_present_multi) _button_present_multi->SetActive(true);
  if (_button_present_single) _button_present_single->SetActive(true);
  if (!card && GameLib::GameMgr::IsCreated())
    card = GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
  // Leaving here or at the item test below means On is not reached, so this call doesn't show the
  // dialog.
  if (!card) return;
  _card = card;
  _man_id = man_id;
  _item_data = ItemManager::GetItemData(item_id);
  _object_param = owner;
  if (!_item_data) return;
  _type = Present::KindOf(_item_data->_item_category);
  // The handlers below are kept by the buttons and the control, so they hold a checked reference
  // instead of `this`.
  engine::ObjRef<ConfirmCharaPresent> self(this);
  Parts::Bind(_button_present_single, [self] {
    if (!self) return;
    self->Give();
    self->Off();
  });
  Parts::Bind(_button_present_multi, [self] {
    if (!self) return;
    self->Off();
    self->Give();
  });
  if (ObjectIcon* icon = Growth::MakeIcon(_item_icon, _obj_item_icon.get(), kIconOrder))
    icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, item_id, 0, 0,
                  ObjectIcon::FRAME::NOT_TOUCH);
  engine::SetShown(_obj_rank_up, _type == Kind::RANK_UP);
  engine::SetShown(_obj_exp_up, _type == Kind::EXP_UP);
  engine::SetShown(_obj_favor_up, _type == Kind::FAVOR_UP);
  engine::SetShown(_obj_type_change, _type == Kind::TYPE_CHANGE);
  engine::SetShown(_obj_sn_rank_up, _type == Kind::SN_RANK_UP);
  // Every kind but a type change gets the multi part, NONE included, but for NONE UpdateUseNum
  // returns false and the dialog is not shown.
  engine::SetShown(_obj_present_multi, _type != Kind::TYPE_CHANGE);
  engine::SetShown(_obj_present_single, _type == Kind::TYPE_CHANGE);
  if (held == -1) held = Present::HeldCount(item_id, *card).count;
  _item_num = held;
  // If this comes out as 0, UpdateUseNum refuses and the dialog stays closed. It must be set, like
  // _type and _item_num, before the control gets its callback, which relies on all three.
  _use_num_max = ItemManager::GetUseNum(*_item_data, *card, held);
  if (_plus_minus)
    _plus_minus->Init(1, 1, _use_num_max, [self] {
      if (self && self->_plus_minus)
        self->UpdateUseNum(self->_plus_minus->GetConvert(), self->_card);
    });
  // The first preview is for one item, and it also fills the texts before the dialog appears.
  if (UpdateUseNum(1, card)) On();
}

// Draws the preview for `count` items and returns whether there is anything to show. A null card
// is looked up by _man_id, so that id must be set first. On the first false return, the stored
// number and the texts keep their old values.
bool ConfirmCharaPresent::UpdateUseNum(int32_t count, std::shared_ptr<StdChara::CharaDataEx> card) {
  if (!card && GameLib::GameMgr::IsCreated())
    card = GameLib::GameMgr::GetInstance()->GetCharaData(_man_id);
  if (!card || !_item_data || _use_num_max <= 0) return false;
  // With a maximum of 5, a count of 8 becomes 5 and a count of -2 becomes 0.
  _use_num = std::clamp(count, 0, _use_num_max);
  if (_type == Kind::NONE) return false;
  const std::string& name = _item_data->_item_name;
  // A type item shows its name alone. Others add the stock before and after: 12 held and 3 used
  // reads 12 → 9.
  if (_item_data->_item_category == static_cast<int32_t>(ItemManager::CATEGORY::CHARA_TYPE))
    Text(_text_item_name, name);
  else if (_text_item_name)
    _text_item_name->SetMarkedText(name + "(Remaining: " + std::to_string(_item_num) +
                                   " → <color=#FFDD00>" + std::to_string(_item_num - _use_num) +
                                   "</color>)");
  // Widened before the multiplication, because the product can pass the 32-bit range: an effect of
  // 50000 times 99999 is 4,999,950,000. The type change and the SN rank up don't use it; they read
  // _effect or _use_num themselves.
  const int64_t gain = int64_t{_item_data->_effect} * _use_num;
  switch (_type) {
    case Kind::RANK_UP:
      ShowRankUp(*card, gain);
      break;
    case Kind::EXP_UP:
      ShowExpUp(*card, gain);
      break;
    case Kind::FAVOR_UP:
      ShowFavorUp(*card, gain);
      break;
    case Kind::TYPE_CHANGE:
      ShowTypeChange(*card);
      break;
    case Kind::SN_RANK_UP:
      ShowSNovaRankUp(*card);
      break;
    default:
      break;
  }
  return true;
}

void ConfirmCharaPresent::ShowRankUp(const StdChara::CharaDataEx& card, int64_t gain) {
  // Added in 64 bits and capped before the cast, so a huge gain can't wrap to a negative total.
  // The emblem and the text for the next threshold both follow from this one total: 30 held plus a
  // gain of 30 gives 60.
  const auto after = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, card._rank_exp + gain));
  Growth::ShowCardIcon(_rank_up_icon, _obj_rank_up_icon.get(), kIconOrder, _card);
  if (_rank_up_name) _rank_up_name->SetParam(card);
  if (_rank_up_rarity_before) _rank_up_rarity_before->SetRarity(card);
  if (_rank_up_rarity_after) _rank_up_rarity_after->SetRarity_fromExp(after);
  Text(_text_rank_up_next_before, NextRarity(card._rank_exp));
  Text(_text_rank_up_next_after, NextRarity(after));
}

void ConfirmCharaPresent::ShowExpUp(const StdChara::CharaDataEx& card, int64_t gain) {
  // Experience beyond the start of the highest level is cut off, and the level is then derived
  // from the capped value, so the preview doesn't pass _max_lv.
  const int64_t exp = std::min<int64_t>(card._exp + gain, StdChara::GetvExpBase(card._max_lv));
  const int32_t lv = StdChara::GetLvExp(static_cast<int32_t>(exp), card._max_lv);
  Growth::ShowCardIcon(_exp_up_icon, _obj_exp_up_icon.get(), kIconOrder, _card);
  if (_exp_up_name_before) _exp_up_name_before->SetParam(card);
  if (_exp_up_name_after) {
    _exp_up_name_after->SetParam(card);
    _exp_up_name_after->SetLvExp(static_cast<int32_t>(exp), lv, card._max_lv);
  }
  // Each bar measures progress inside its own level. Going from 80% of one level to 30% of the
  // next therefore hides the after bar, although experience rose. Reaching the cap yields 0 of 1
  // and hides it as well.
  const auto before = LevelProgress(card._exp, card._lv, card._max_lv);
  const auto after = LevelProgress(exp, lv, card._max_lv);
  const float rate_before = SetBar(_exp_up_bar_before, before.first, before.second, Bar::DIR::HORIZONTAL);
  const float rate_after = SetBar(_exp_up_bar_after, after.first, after.second, Bar::DIR::HORIZONTAL);
  // The gain shows only where the new fill passes the old one.
  engine::SetShown(_exp_up_bar_after, rate_after > rate_before);
}

void ConfirmCharaPresent::ShowFavorUp(const StdChara::CharaDataEx& card, int64_t gain) {
  const Favor::CostumeFavor base = Favor::FavorOf(card, Favor::kDefaultCostume);
  // Two limits apply: the overall one caps `after`, and the costume's own max caps `shown`. With
  // favor 90, max 100, gain 30 and an overall limit above 120, `after` is 120 and `shown` is 100.
  const int64_t after =
      std::min<int64_t>(base.favor + gain, StdChara::ConstInt(GameLib::Def::MAX_CHARA_FAVOR));
  const int64_t shown = std::min<int64_t>(after, base.max);
  const auto costume = card._appearance_data.find(Favor::kDefaultCostume);
  // A costume without an entry or without master data gives a null row, and its name is shown as
  // empty.
  const auto* row = costume != card._appearance_data.end() && costume->second
                        ? costume->second->_dataM.get()
                        : nullptr;
  Growth::ShowCardIcon(_favor_up_icon, _obj_favor_up_icon.get(), kIconOrder, _card);
  if (_favor_up_name) _favor_up_name->SetParam(card);
  Text(_text_favor_up_name, row ? row->_name : std::string());
  Text(_text_favor_up, Common::GetValueCommaStr(shown));
  const bool is_default = costume != card._appearance_data.end();
  engine::SetShown(_obj_favor_up_base, is_default);
  engine::SetShown(_obj_favor_up_extra, !is_default);
  const float rate_before =
      SetBar(_favor_up_bar_before, base.favor, base.max, Bar::DIR::VERTICAL);
  const float rate_after = SetBar(_favor_up_bar_after, shown, base.max, Bar::DIR::VERTICAL);
  engine::SetShown(_favor_up_bar_after, rate_after > rate_before);
  Text(_text_favor_up_before, Common::GetValueCommaStr(base.favor));
  // True when the gain goes past the costume's max, as with 120 against 100; the full total is
  // then shown with the over text instead of "/100". Both branches write the position and all
  // three texts, because changing the number can switch between them and would otherwise leave
  // remains of the other.
  if (shown < after) {
    if (_text_favor_up_after)
      _text_favor_up_after->gameObject()->SetLocalPosition({2.1f, 0.0f, 0.0f});
    Text(_text_favor_up_after, Common::GetValueCommaStr(after));
    Text(_text_favor_up_max, "");
    Text(_text_favor_over, kFavorOverText);
  } else {
    if (_text_favor_up_after)
      _text_favor_up_after->gameObject()->SetLocalPosition({1.56f, 0.0f, 0.0f});
    Text(_text_favor_up_after, Common::GetValueCommaStr(shown));
    Text(_text_favor_up_max, "/" + std::to_string(base.max));
    Text(_text_favor_over, "");
  }
}

void ConfirmCharaPresent::ShowTypeChange(const StdChara::CharaDataEx& card) {
  Growth::ShowCardIcon(_type_change_icon, _obj_type_change_icon.get(), kIconOrder, _card);
  if (_type_change_name) _type_change_name->SetParam(card);
  if (_type_change_before) _type_change_before->SetProper(card, -1);
  const int32_t effect = _item_data->_effect;
  // An effect of -1 stands for the type in the card's master data; any other value is the type
  // itself. If no data is found for the type, the after panel is not updated.
  const int32_t type = effect == -1 && card._charaDataM ? card._charaDataM->_type : effect;
  const auto grow = GameLib::GameMgr::GetGrowTypeData(type);
  if (_type_change_after && grow) _type_change_after->SetProper(Aptitudes(*grow), -1);
}

void ConfirmCharaPresent::ShowSNovaRankUp(const StdChara::CharaDataEx& card) {
  const int32_t after =
      std::min(card._rarity + _use_num, StdChara::ConstInt(GameLib::Def::MAX_CHARA_RARITY_LIMIT));
  int64_t cost = 0;
  // Each step is priced by the rarity it starts from: two items on a card of rarity 3 cost the
  // price for 3 plus the price for 4.
  for (int32_t i = 0; i < _use_num; ++i) cost += GetSNovaCost(card._rarity + i);
  const int64_t gold = UserData::GetGold();
  if (_sn_rarity_before) _sn_rarity_before->SetRarity(card._rarity);
  if (_sn_rarity_after) _sn_rarity_after->SetRarity(after);
  Text(_text_sn_cost, Common::GetValueCommaStr(cost) + "G");
  Text(_text_sn_gold_before, Common::GetValueCommaStr(gold) + "G");
  Text(_text_sn_gold_after, Common::GetValueCommaStr(gold - cost) + "G");
  // Checked again at each change of the number, so lowering it can bring the buttons back. With
  // 500 gold and a cost of 800, the after amount is negative and both buttons are off.
  const bool enough = gold >= cost;
  if (_button_present_multi) _button_present_multi->SetActive(enough);
  if (_button_present_single) _button_present_single->SetActive(enough);
}

void ConfirmCharaPresent::ReadProperties(const engine::PropertyReader& reader) {
  // The base class binds its own parts here; without this call they would stay unbound.
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_item_icon, _text_item_name, _plus_minus, _obj_present_multi,
                   _button_present_multi, _obj_present_single, _button_present_single, _obj_rank_up,
                   _obj_rank_up_icon, _rank_up_name, _rank_up_rarity_before, _rank_up_rarity_after,
                   _text_rank_up_next_before, _text_rank_up_next_after, _obj_exp_up,
                   _obj_exp_up_icon, _exp_up_name_before, _exp_up_name_after, _exp_up_bar_before,
                   _exp_up_bar_after, _obj_favor_up, _obj_favor_up_icon, _favor_up_name,
                   _text_favor_up_name, _text_favor_up, _obj_favor_up_base, _obj_favor_up_extra,
                   _favor_up_bar_before, _favor_up_bar_after, _text_favor_up_before,
                   _text_favor_up_after, _text_favor_up_max, _text_favor_over, _obj_type_change,
                   _obj_type_change_icon, _type_change_name, _type_change_before,
                   _type_change_after, _obj_sn_rank_up, _sn_rarity_before, _sn_rarity_after,
                   _text_sn_cost, _text_sn_gold_before, _text_sn_gold_after);
}

PITCH_REGISTER_COMPONENT(CharaPresentPlusMuinus)
PITCH_REGISTER_COMPONENT(ConfirmCharaPresent)

}  // namespace Chara
