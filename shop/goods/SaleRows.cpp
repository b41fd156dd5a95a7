/*
 * Decides which goods records become rows and works out the texts and flags of a row without
 * touching the scene. PlanRows picks the records and hands out banner indices, while InShownOrder
 * puts fresh records in the order of ids already on screen. SaleRowView builds a row's view in
 * steps where later ones override earlier ones: the price check sets the buttons first, then sold
 * out or a pass has the last word.
 */
#include "shop/goods/SaleRows.h"

#include <charconv>
#include <unordered_map>

#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace Shop {

std::vector<PlannedRow> PlanRows(const std::vector<StoreItemInfo>& records, int32_t view_type,
                                 bool adwall_view) {
  std::vector<PlannedRow> rows;
  int32_t banner_cnt = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const StoreItemInfo& record = records[i];
    const int64_t id = record.IdNumber();
    const bool has_banner = !record.BanaName.empty();
    // With view type 0 and banner packs 5, 10001 and 7, the first takes banner 0, the second gets
    // no row but uses up 1, and the third takes 2. An id that does not parse is -1 and so gets a
    // row.
    if (id >= 10000 && id <= 19999) {
      if (has_banner) ++banner_cnt;
      continue;
    }
    if (id >= 20000 && !adwall_view) {
      if (view_type == 0 && has_banner) ++banner_cnt;
      continue;
    }
    PlannedRow row{i, -1};
    if (view_type == 0 && has_banner) row.banner = banner_cnt++;
    rows.push_back(row);
  }
  return rows;
}

std::vector<StoreItemInfo> InShownOrder(const std::vector<std::string>& shown_ids,
                                        const std::vector<StoreItemInfo>& fresh) {
  std::unordered_map<std::string, const StoreItemInfo*> by_id;
  // The map points into `fresh`, which must stay unchanged until the copies are made. With a
  // repeated id the first record wins.
  for (const StoreItemInfo& record : fresh) by_id.emplace(record.IdText(), &record);
  std::vector<StoreItemInfo> out;
  for (const std::string& id : shown_ids) {
    if (const auto it = by_id.find(id); it != by_id.end()) out.push_back(*it->second);
  }
  return out;
}

std::string UntilText(DateTime end) {
  const int minute = end.Minute();
  return "Until: " + std::to_string(end.Month()) + "/" + std::to_string(end.Day()) + " " +
         std::to_string(end.Hour()) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute);
}

std::string ResetsText(DateTime end) {
  return "resets: " + std::to_string(end.Month()) + "/" + std::to_string(end.Day()) + " " +
         std::to_string(end.Hour()) + ":" + std::to_string(end.Minute());
}

std::string DigitText(const std::string& text) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up by the number, so "12x", an empty text or a value too big for
  // 64 bits comes back unchanged.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return text;
  return CommonText::GetValueCommaStr(value);
}

RowView SaleRowView(const StoreItemInfo& sale, int32_t view_type, const RowContext& ctx) {
  RowView view;
  view.detail_button = sale.ObjectDataList.has_value();
  const bool set_of_many = view_type == 3 && sale.SaleItemListNum > 1;
  view.name = DigitText(set_of_many ? sale.SaleName.value_or("") : ctx.item_name);
  view.count =
      DigitText(view_type == 1 ? sale.SaleText.value_or("") : std::to_string(sale.SaleNum));
  view.price = sale.PriceStr.value_or("");
  if (view_type >= 1 && view_type <= 3) {
    view.price = CommonText::GetValueCommaStr(sale.SalePrice) + (view_type == 3 ? "" : "G");
  }
  if (view_type == 2) view.explain = ctx.item_text;
  if (view_type == 3) view.explain = set_of_many ? sale.SaleText.value_or("") : ctx.item_text;
  if (view_type >= 1 && view_type <= 3) {
    // BASE_MAX_NUM is what ReadGoodsCommon stores for a negative limit, so it shows no limit.
    // Otherwise the text is what remains: limit 5 with 2 bought gives "3".
    view.limit_shown = sale.LimitCount >= 1 && sale.LimitCount != StoreItemInfo::BASE_MAX_NUM;
    if (view.limit_shown) view.limit_count = std::to_string(sale.LimitCount - sale.BuyCount);
  }
  const auto end = sale.LimitEnd ? TimeManager::TryString2DateTime(*sale.LimitEnd) : std::nullopt;
  // With the banner flag set, a period shows only if the string flag is set too, and weekly packs
  // get the reset text instead of "Until". Without it, an end in year 9999 counts as no end.
  if (sale.BanaViewFlg > 0) {
    if (sale.BanaStrViewFlg > 0 && end) {
      if (sale.IsWeekly) {
        view.weekly = ResetsText(*end);
      } else {
        view.notice = UntilText(*end);
      }
    }
  } else if (end && end->Year() != 9999) {
    view.notice = UntilText(*end);
  }
  view.period_color = sale.LimitTextColor.value_or("");
  if (sale.ExtraHeart && NumberText::ParseInt64(*sale.ExtraHeart).value_or(0) >= 1)
    view.extra_heart = *sale.ExtraHeart;
  if (!sale.IsUseGold && end) {
    view.limit_time = UntilText(*end);
    view.limit_time_colored = !view.period_color.empty();
  }
  if (view_type == 2) {
    view.not_nheart = false;
    // With a price of 300 and 250 gold the button goes off and `not_buy` comes on; exactly one of
    // the two is set.
    view.buy_button = ctx.gold >= sale.SalePrice;
    view.not_buy = !view.buy_button;
  } else if (view_type == 3) {
    view.not_buy = false;
    view.buy_button = ctx.total_hearts >= sale.SalePrice;
    view.not_nheart = !view.buy_button;
  }
  // Either the record's count or this run's purchases can reach the limit, so a pack can show as
  // sold out before fresh records arrive. A limit of 0 never sells out.
  const bool sold_out = sale.LimitCount >= 1 &&
                        (sale.BuyCount >= sale.LimitCount || ctx.run_buy_count >= sale.LimitCount);
  if (sold_out) {
    view.sold_out = true;
    view.buy_button = view.not_buy = view.not_nheart = false;
  } else if (sale.IsScoutPass() || sale.IsNHPass() || sale.IsNHPass2()) {
    const std::optional<DateTime>& pass_end =
        sale.IsScoutPass() ? ctx.scout_pass_end : ctx.heart_pass_end;
    // The comparison is strict, so the pass is over at its end moment. No end time means no
    // running pass.
    const bool running = pass_end && ctx.now < *pass_end;
    view.buy_button = !running;
    view.effective = running;
  }
  return view;
}

}  // namespace Shop
