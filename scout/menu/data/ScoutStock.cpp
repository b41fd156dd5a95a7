/*
 * Looks up the user's holding of an item, with gold and counted items kept in separate sources.
 */
#include "scout/menu/data/ScoutStock.h"

#include <string>

#include "data/user/UserData.h"
#include "display/DisplayServices.h"

namespace ScoutStock {

int64_t GetStock(int32_t item_id) {
  // Gold has to branch off first, since GetItemCount asks only for item counts.
  if (item_id == kGoldItemId) return UserData::GetGold();
  return GetItemCount(item_id);
}

int64_t GetItemCount(int32_t item_id) {
  return DisplayServices::Get().GetItemNum(std::to_string(item_id));
}

}  // namespace ScoutStock
