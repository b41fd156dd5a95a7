// The buy dialog's cost preview for gold and heart goods.
#pragma once

#include <cstdint>
#include <string>

#include "shop/goods/StoreItemInfo.h"

namespace Shop {

struct BuyPreview {
  std::string limit_text;   // "_dytext_item_name_count"
  std::string before;       // held, "#,0"
  std::string after;        // held - cost, "#,0"
  std::string use_text;     // "Dialog/_dytext_amount"
  bool ok_buttons = false;  // both OK buttons
};

// Remaining purchases of a sale (limit - bought).
int32_t Remaining(const StoreItemInfo& sale);
// The limit text for `count` units about to be bought.
std::string LimitText(const StoreItemInfo& sale, int32_t count);
// Gold form: `held` is the user's gold.
BuyPreview GoldPreview(const StoreItemInfo& sale, int32_t count, int64_t held);
// Heart form: `held` is the paid hearts for paid-only goods, else all hearts.
BuyPreview HeartPreview(const StoreItemInfo& sale, int32_t count, int64_t held);
// The "buy_num" a purchase sends: 1 for a heroine sale, else the stepper's value.
int32_t BuyNum(const StoreItemInfo& sale, int32_t stepper_value);

}  // namespace Shop
