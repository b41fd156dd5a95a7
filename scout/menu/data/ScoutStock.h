#pragma once

// How much of a price item the user holds: gold (item 4) from the user's status, anything else
// from the item counts (item 1 is the heart total).

#include <cstdint>

namespace ScoutStock {

constexpr int32_t kGoldItemId = 4;

int64_t GetStock(int32_t item_id);
// The item count alone, for prices that are never gold.
int64_t GetItemCount(int32_t item_id);

}  // namespace ScoutStock
