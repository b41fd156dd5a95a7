// What a goods record shows of the thing it sells: the icon item, its headed name and its
// icon (a heroine sale's heroine, else the item), shared by the rows, the buy dialog and the
// result pop-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/item/ItemData.h"
#include "shop/goods/StoreItemInfo.h"

class ObjectIcon;

namespace Shop {

// `SaleItemIconId` as an item id; -1 when it does not read.
int32_t SaleIconItemId(const StoreItemInfo& sale);
// The icon item's master row, when there is one.
std::shared_ptr<const ItemManager::ItemData> SaleIconItem(const StoreItemInfo& sale);
// The category head tag followed by the item's name; the sale's name without a master row.
std::string SaleItemName(const StoreItemInfo& sale);
// A heroine's icon of the packed look for a heroine sale, else the item's icon.
void SetSaleIcon(ObjectIcon& icon, const StoreItemInfo& sale, bool heroine);

}  // namespace Shop
