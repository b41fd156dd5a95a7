/*
 * Works out the texts and the button state for buying a chosen count: the limit, the money before
 * and after, and the cost or the reason it cannot be bought. The gold and heart forms supply their
 * wording to one shared function. Nothing here changes the sale.
 */
#include "shop/buy/BuyPreview.h"

#include "foundation/common/CommonText.h"

namespace Shop {

int32_t Remaining(const StoreItemInfo& sale) {
  return sale.LimitCount - sale.BuyCount;
}

std::string LimitText(const StoreItemInfo& sale, int32_t count) {
  if (sale.LimitCount < 1 || sale.LimitCount == StoreItemInfo::BASE_MAX_NUM) {
    return "(Limit: None)";
  }
  const int32_t left = Remaining(sale);
  if (left < 1) return "(Limit:0)";
  // With a limit of 10, 3 bought and a count of 2, the text shows 7 before the arrow and 5 after
  // it.
  return "(Limit: " + std::to_string(left) + " \u2192 " + std::to_string(left - count) + ")";
}

namespace {

// Both forms read alike; they differ only in what a short purse says and the cost's unit.
BuyPreview Preview(const StoreItemInfo& sale, int32_t count, int64_t held, const char* short_text,
                   const char* unit) {
  BuyPreview view;
  // Multiplied in 64 bits: 300000 times 10000 is 3000000000, too large for 32 bits.
  const int64_t cost = static_cast<int64_t>(sale.SalePrice) * count;
  const int64_t after = held - cost;
  const int32_t left = Remaining(sale);
  view.limit_text = LimitText(sale, count);
  view.before = CommonText::GetValueCommaStr(held);
  view.after = CommonText::GetValueCommaStr(after);
  // A shortage of money is reported ahead of a used-up limit when both apply.
  if (after < 0) {
    view.use_text = short_text;
  } else if (left < 1) {
    view.use_text = "You cannot buy more.";
  } else {
    view.use_text = "Total Cost: " + CommonText::GetValueCommaStr(cost) + unit;
  }
  // Spending everything is allowed: 500 held at a cost of 500 leaves 0 and keeps the buttons on.
  view.ok_buttons = after >= 0 && left > 0;
  return view;
}

}  // namespace

BuyPreview GoldPreview(const StoreItemInfo& sale, int32_t count, int64_t held) {
  return Preview(sale, count, held, "Not enough Gold.", "G");
}

BuyPreview HeartPreview(const StoreItemInfo& sale, int32_t count, int64_t held) {
  return Preview(sale, count, held,
                 sale.IsNeedPayNHeart ? "Not enough paid Nova Hearts." : "Not enough Nova Hearts.",
                 "");
}

int32_t BuyNum(const StoreItemInfo& sale, int32_t stepper_value) {
  // Sales of type 1 are bought one at a time, whatever the stepper holds.
  return sale.SaleType == 1 ? 1 : stepper_value;
}

}  // namespace Shop
