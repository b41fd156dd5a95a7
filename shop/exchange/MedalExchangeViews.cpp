/*
 * Works out the texts and flags for the goods row and the dialog from goods, master data and the
 * counts passed in, without touching a scene object. Both Of functions first set what doesn't
 * depend on the object, such as cost or medal count, and return early if the goods have none. They
 * then branch in the same order: uniform data, heroines, other items. The remaining functions
 * build the host's line from its template.
 */
#include "shop/exchange/MedalExchangeViews.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaUtil.h"
#include "data/charamaster/ProperPositionType.h"
#include "data/item/ItemData.h"
#include "foundation/common/Common.h"

namespace MedalExchange {

namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty, as an empty string is found at every position and the
// loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The count is added only above 1: "Ticket" with 5 becomes "Ticket×5", with 1 it stays "Ticket".
std::string ObjectName(const GameLib::ObjectData& object) {
  std::string name = object._object_name.value_or("");
  if (object._num > 1) name += "×" + std::to_string(object._num);
  return name;
}

std::string ExchangeItemName(int32_t item_id) {
  const auto item = ItemManager::GetItemData(item_id);
  return item ? item->_item_name : std::string();
}

}  // namespace

MedalExchangeRowView MedalExchangeRowView::Of(const MedalExchangeItemContainer& entry,
                                              const std::string& remaining_template) {
  MedalExchangeRowView view;
  const MedalExchangeItemDataM& goods = *entry._medalExchangeItemDataM;
  // Set before the early return, so a row without object data still shows its price.
  view._cost = Common::GetValueCommaStr(goods._use_item_num);
  const GameLib::ObjectData* object = goods._item_obj_data.get();
  if (!object) return view;
  // Must come before the type test, since uniform goods follow their own rules: the name without a
  // count, and a button that depends on the exchanges left without a line showing them.
  if (goods.IsUniformData()) {
    view._name = object->_object_name.value_or("");
    view._exchange_valid = entry.GetCanExchangeNum() > 0;
    return view;
  }
  if (object->_type == kGoodsChara) {
    const auto master = object->_chara_data;
    view._name = master ? master->_name.value_or("") : std::string();
    view._furigana = master ? master->_furigana.value_or("") : std::string();
    view._furigana_shown = true;
    view._chara_block = true;
    view._detail_shown = true;
    const auto util = GameLib::GameMgr::GetCharaUtil();
    // An absent master row or parameter counts as 0, so the heroine block can be filled without
    // either.
    const auto param = [&](int32_t index) {
      if (!master) return 0;
      const auto it = master->_param.find(index);
      return it == master->_param.end() ? 0 : it->second;
    };
    // Only these four gain from rarity: a master value of 50 with a rarity base of 20 shows 70.
    // Stamina, at index 4, is taken as it stands.
    for (int32_t i = 0; i < 4; ++i)
      view._params[i] =
          param(i) + (util ? util->GetCharaRarityParamBase(object->_id, object->_extra, i) : 0);
    view._params[4] = param(4);
    if (const auto grow = master ? GameLib::GameMgr::GetGrowTypeData(master->_type) : nullptr)
      view._proper = grow->_proper;
    view._rarity = object->_extra;
    // The overlay says why the entry is locked.
    view._overlay = entry.IsLock();
    const bool base = object->_chara_pose == 0 && object->_chara_costume == 0;
    // A locked entry gets exactly one of the two icons. Pose 0 with costume 0 is the base heroine,
    // whose lock means she is owned already. For pose 1, costume 2 the lock means "owned" if the
    // user has the heroine, and otherwise that the base heroine is needed first.
    view._overlay_stop = view._overlay && (base || entry.HaveChara());
    view._overlay_lock = view._overlay && !view._overlay_stop;
    view._overlay_text = view._overlay_stop   ? TEXT_OVER_LAY_STOP
                         : view._overlay_lock ? TEXT_OVER_LAY_LOCK
                                              : "";
    view._exchange_valid = !view._overlay;
    return view;
  }
  view._name = ObjectName(*object);
  // Goods without a limit skip this block and keep the defaults: no remaining line and a valid
  // button.
  if (entry.IsNumLimited()) {
    std::string remaining = remaining_template;
    ReplaceAll(remaining, "#NUM#", std::to_string(entry.GetCanExchangeNum()));
    view._remaining = remaining;
    view._remaining_shown = true;
    view._exchange_valid = entry.GetCanExchangeNum() >= 1;
  }
  return view;
}

MedalExchangeDialogView MedalExchangeDialogView::Of(const MedalExchangeDataM& period,
                                                    const MedalExchangeItemDataM& goods,
                                                    int32_t held) {
  MedalExchangeDialogView view;
  const std::string medal = ExchangeItemName(period.use_item_id);
  view._title = medal + " Exchange";
  // With 100 held and a price of 250 this is -150 and the button is invalid; a price of exactly
  // 100 leaves 0 and is still allowed.
  const int64_t after = static_cast<int64_t>(held) - goods._use_item_num;
  // The colour tag relies on the label's markup, which the dialog's SetData turns on.
  view._count_line = medal + "(Remaining: " + Common::GetValueCommaStr(held) +
                     "→<color=#FEEF00FF>" + Common::GetValueCommaStr(after) + "</color>)";
  view._exchange_valid = after >= 0;
  const GameLib::ObjectData* object = goods._item_obj_data.get();
  if (!object) return view;
  const auto item_text = [object] {
    return object->_item_data ? object->_item_data->_item_text : std::string();
  };
  if (goods.IsUniformData()) {
    view._name = object->_object_name.value_or("");
    view._detail = item_text();
  } else if (object->_type == kGoodsChara) {
    view._chara_block = true;
    const auto master = object->_chara_data;
    view._name = master ? master->_name.value_or("") : std::string();
    const auto costume = GameLib::GameMgr::GetAppearanceData(
        object->_id, StdChara::CharaFormat(object->_chara_pose, object->_chara_costume));
    view._detail = costume ? costume->_name : std::string();
  } else {
    view._name = ObjectName(*object);
    view._detail = item_text();
  }
  return view;
}

std::string EndDateText(const DateTime& end) {
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  // 1 January of year 1 was a Monday.
  const int64_t days = end.Ticks() / TimeSpan::TicksPerDay;
  // Day 0 is a Monday and the table starts with Sunday, hence the shift by one: day 0 gives index
  // 1 (月), day 6 gives 7 % 7 = 0 (日).
  const int weekday = static_cast<int>((days + 1) % 7);
  return std::to_string(end.Year()) + "/" + std::to_string(end.Month()) + "/" +
         std::to_string(end.Day()) + "(" + kWeekdays[weekday] + ")＠" + std::to_string(end.Hour()) +
         ":" + std::to_string(end.Minute());
}

std::string TalkMessage(const MedalExchangeDataM& period, const std::string& medal_name) {
  // A copy, so the period's message keeps its placeholders for the next call.
  std::string text = period.talk_message;
  ReplaceAll(text, "item_name", medal_name);
  ReplaceAll(text, "end_date", EndDateText(period.EndDate()));
  return text;
}

}  // namespace MedalExchange
