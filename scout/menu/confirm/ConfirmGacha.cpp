/*
 * Asks the user to confirm a draw, showing its cost and one of three outcomes: possible, too few
 * items, or out of period. `Init` stores the action that performs the draw, and `Open` or
 * `OpenAokawa` then works out item, price and counts for one offer. Both call `ShowCost` before
 * `ShowOutcome`, because the first stores the held amount in `_held` and the second judges by it.
 * The buy button gets an action only when the draw is possible. While the window is open, the two
 * update methods react to an offer or a scout pass running out.
 */
#include "scout/menu/confirm/ConfirmGacha.h"

#include "data/item/ItemData.h"
#include "data/scout/ScoutPlayData.h"
#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonText.h"
#include "foundation/time/TimeManager.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaManager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Gacha {

namespace {

using GachaVer5Paths::Replace;

// An unknown item gives an empty name, so the texts still build.
std::string ItemName(int32_t item_id) {
  const auto item = ItemManager::GetItemData(item_id);
  return item ? item->_item_name : "";
}

// The texts pluralise with "#NAME#s"; a name already in the plural ("Nova Hearts") keeps its
// own ending rather than showing "Heartss".
std::string WithName(const std::string& format, const std::string& name) {
  // The longer mark is replaced first; otherwise its `#NAME#` would be filled in and the "s" left
  // behind. With "Ticket", "#NAME#s" becomes "Tickets".
  if (!name.empty() && name.back() == 's')
    return Replace(Replace(format, "#NAME#s", name), "#NAME#", name);
  return Replace(format, "#NAME#", name);
}

}  // namespace

void ConfirmGacha::Init(DelegateFuncScout action) {
  _action = std::move(action);
  InitSub();
}

void ConfirmGacha::InitSub() {
  if (ButtonAction* buy = _button_buy.get()) buy->SetDecisionState(ButtonAction::State::NONE);
  if (ButtonAction* shop = _button_shop.get()) {
    shop->SetDecisionState(ButtonAction::State::NONE);
    shop->SetActionFunction(
        [] { FadeManager::GetInstance()->LoadLevel("shop", 0.2f, -0.2f, false); });
  }
  Off();
}

std::string ConfirmGacha::GetItemUnitStr(int32_t item_id) {
  // Only friend points carry a unit; for other items `#UNIT#` simply vanishes from the text.
  return item_id == ITEM_FRIEND_POINT ? "Pt" : "";
}

std::string ConfirmGacha::HeadText(const std::string& format, int32_t item_id,
                                   int64_t price) const {
  std::string text = WithName(format, ItemName(item_id));
  text = Replace(std::move(text), "#UNIT#", GetItemUnitStr(item_id));
  return Replace(std::move(text), "#NUM#", CommonText::GetValueCommaStr(price));
}

// Shows the given part and hides the other two, so outcomes never overlap.
void ConfirmGacha::ShowPart(engine::SceneObject* part) {
  for (engine::SceneObject* obj :
       {_obj_possible.get(), _obj_impossible.get(), _obj_timelimit.get()}) {
    engine::SetShown(obj, obj == part);
  }
}

std::string ConfirmGacha::ShownPart() const {
  const auto shown = [](const engine::ObjRef<engine::SceneObject>& obj) {
    return obj && obj->activeSelf();
  };
  if (shown(_obj_possible)) return "possible";
  if (shown(_obj_impossible)) return "impossible";
  if (shown(_obj_timelimit)) return "timelimit";
  return "";
}

void ConfirmGacha::ShowCost(int32_t item_id, int64_t price, bool scout_pass) {
  const int64_t held = DisplayServices::Get().GetItemNum(std::to_string(item_id));
  // Kept for `ShowOutcome`, `ShowEventPart` and `Open`, so one opening judges and displays the
  // same amount.
  _held = held;
  if (_text_head) {
    _text_head->SetText(scout_pass ? ItemName(ITEM_SCOUT_PASS) + " to Scout!"
                                   : HeadText(_set_text_head, item_id, price));
  }
  engine::SetShown(gameObject()->Find("Dialog/heart_confirm"), !scout_pass);
  engine::SetShown(gameObject()->Find("Dialog/scoutPass_confirm"), scout_pass);
  if (_text_before) _text_before->SetText(CommonText::GetValueCommaStr(held));
  // Can be negative when the user holds too little: 200 held at a price of 300 gives -100.
  if (_text_after) _text_after->SetText(CommonText::GetValueCommaStr(held - price));
}

void ConfirmGacha::ShowOutcome(bool in_period, int32_t item_id, int64_t price,
                               std::function<void()> run) {
  ButtonAction* buy = _button_buy.get();
  // The period is tested before the cost, so an expired offer says so even to a user who could not
  // pay.
  if (!in_period) {
    ShowPart(_obj_timelimit.get());
    if (buy) buy->ResetActionFunction();
  } else if (_held < price) {
    ShowPart(_obj_impossible.get());
    if (_text_error) _text_error->SetText(WithName(_set_text_error, ItemName(item_id)));
    // Drops the action of an earlier opening, which would otherwise still run on a press.
    if (buy) buy->ResetActionFunction();
    // The way to the shop is offered only when Nova Hearts are what is short.
    if (_button_shop) engine::SetShown(_button_shop->gameObject(), item_id == ITEM_NOVA_HEART);
  } else {
    ShowPart(_obj_possible.get());
    if (buy) buy->SetActionFunction(std::move(run));
  }
  On();
}

void ConfirmGacha::ShowEventPart(GachaManager* manager, int32_t item_id, int64_t price) {
  if (_text_event) _text_event->SetText(HeadText(_set_text_head2, item_id, price));
  if (_text_event_before) _text_event_before->SetText(CommonText::GetValueCommaStr(_held));
  if (_text_event_after) _text_event_after->SetText(CommonText::GetValueCommaStr(_held - price));
  if (engine::SpriteRenderer* icon = _itemIcon.get())
    icon->SetSprite(manager->GetNeedItemSp(item_id));
  // The item's category picks the layout: event tickets use the event part, and other or unknown
  // items the normal one.
  const auto item = ItemManager::GetItemData(item_id);
  const bool event = item && item->_item_category ==
                                 static_cast<int32_t>(ItemManager::CATEGORY::SCOUT_TICKET_EVENT);
  engine::SetShown(_eventConfirmObj.get(), event);
  engine::SetShown(_normalConfirmObj.get(), !event);
}

bool ConfirmGacha::IsEventPart() const {
  const engine::SceneObject* part = _eventConfirmObj.get();
  return part && part->activeSelf();
}

void ConfirmGacha::Open(GachaManager* manager, std::shared_ptr<GachaData> gacha_data,
                        bool is_first_item, bool is_multi) {
  // The data must not be null; it is kept so that `UpdateData` can watch its period.
  _gacha_data = std::move(gacha_data);
  const GachaData& data = *_gacha_data;
  const int32_t scout_id = is_multi ? data._multi_scout_id : data._single_scout_id;
  const bool is_sora = scout_id == kSoraScoutId || data._is_sora;
  const int32_t scout_num = is_multi ? data._multi_num : data._single_num;
  const bool lune = data._extra_type == static_cast<int32_t>(GachaData::EXTRA_TYPE::LUNE);
  // Only the LUNE type passes its draw count as the number of tries: a multi draw of 10 gives 10
  // tries there and 1 elsewhere.
  const int32_t try_num = lune ? scout_num : 1;
  // The pass covers only a single draw with the first item. The price then becomes 0, so the cost
  // check cannot fail and the draw is run as free.
  _is_scout_pass = !is_multi && is_first_item && data._is_free_single;
  const int32_t item_id = is_first_item ? data._need_item_id : data._need_item2_id;
  int32_t price = is_first_item ? (is_multi ? data._multi_price : data._single_price)
                                : (is_multi ? data._multi_price2 : data._single_price2);
  if (_is_scout_pass) price = 0;
  ShowCost(item_id, price, _is_scout_pass);
  if (manager) ShowEventPart(manager, item_id, price);
  // Copies the offer's values, so a later press uses what was shown at opening; whether the draw
  // is free is left to each button.
  const auto run = [this, scout_id, try_num, scout_num, item_id, price, is_sora,
                    kind = data._extra_type](bool free) {
    if (_action) _action(scout_id, try_num, scout_num, item_id, price, free, is_sora, kind);
  };
  if (ButtonAction* event = _button_event_exe.get(); manager && event) {
    event->ResetActionFunction();
    const bool can_pay = data.IsEffective() && _held >= price;
    engine::SetShown(event->gameObject(), can_pay);
    if (can_pay) {
      // The event button passes false even when the buy button would run the draw as free.
      event->SetActionFunction([run] { run(false); });
    } else if (_text_event && _held < price) {
      _text_event->SetText(Replace(_set_text_error, "#NAME#", ItemName(item_id)));
    }
  }
  ShowOutcome(data.IsEffective(), item_id, price, [run, free = _is_scout_pass] { run(free); });
}

void ConfirmGacha::UpdateScoutPassTimeLimit(DateTime now, DateTime pass_end) {
  // The pass ends at `pass_end` itself: a time equal to it already closes the window.
  if (!_is_scout_pass || now < pass_end) return;
  // Cleared so that the message appears once and not on each later update.
  _is_scout_pass = false;
  Off();
  ErrorPanelGeneralPurpose::StartMsgWnd(ItemName(ITEM_SCOUT_PASS) + " time period has ended.");
}

void ConfirmGacha::UpdateData() {
  // Does nothing for a window opened by `OpenAokawa`, which keeps no `GachaData`.
  if (!_gacha_data || !IsActive() || _gacha_data->IsEffective()) return;
  ShowPart(_obj_timelimit.get());
  if (ButtonAction* buy = _button_buy.get()) buy->ResetActionFunction();
}

void ConfirmGacha::OpenAokawa(const GameLib::ScoutPlayData& play) {
  // Clears what an earlier `Open` left, so neither update method acts on the old offer.
  _gacha_data = nullptr;
  _is_scout_pass = false;
  const int32_t item_id = play._useItemId;
  const int64_t price = play._useItemNum;
  ShowCost(item_id, price, false);
  const auto* set = dynamic_cast<const GachaVer5Data*>(play._gachaData.get());
  // Play data whose set is missing or of another type counts as out of period.
  ShowOutcome(set && set->IsInPeriod(TimeManager::GetNowDateTime()), item_id, price,
              [this, scout_id = play._scout_id, try_num = play._tryNum, scout_num = play._num,
               item_id, amount = play._useItemNum] {
                if (_action)
                  _action(scout_id, try_num, scout_num, item_id, amount, false, false, 1);
              });
}

void ConfirmGacha::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_possible, _obj_impossible, _obj_timelimit, _text_head, _text_before,
                   _text_after, _text_error, _button_buy, _button_shop, _itemIcon,
                   _normalConfirmObj, _eventConfirmObj, _button_event_exe, _text_event,
                   _text_event_before, _text_event_after);
}

PITCH_REGISTER_COMPONENT(ConfirmGacha)

}  // namespace Gacha
