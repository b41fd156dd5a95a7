/*
 * Turns a goods record's icon id text into a number and uses it to find the master row, the headed
 * name or the icon. The name falls back to the sale's own when no row is found, while the icon is
 * set with whatever id came out, -1 included.
 */
#include "shop/goods/SaleItemLook.h"

#include "data/chara/CharaKeys.h"
#include "display/icon/ObjectIcon.h"
#include "foundation/record/NumberText.h"

namespace Shop {

int32_t SaleIconItemId(const StoreItemInfo& sale) {
  return NumberText::ParseInt32(sale.SaleItemIconId.value_or("")).value_or(-1);
}

std::shared_ptr<const ItemManager::ItemData> SaleIconItem(const StoreItemInfo& sale) {
  return ItemManager::GetItemData(SaleIconItemId(sale));
}

std::string SaleItemName(const StoreItemInfo& sale) {
  const auto item = SaleIconItem(sale);
  if (!item) return sale.SaleName.value_or("");
  return ItemManager::GetCategoryHeadName(
             static_cast<ItemManager::CATEGORY>(item->_item_category)) +
         item->_item_name;
}

void SetSaleIcon(ObjectIcon& icon, const StoreItemInfo& sale, bool heroine) {
  const int32_t id = SaleIconItemId(sale);
  if (heroine) {
    // For a heroine sale the same number is a packed look, so it is split into heroine, pose and
    // costume.
    const StdChara::CharaPoseCostume look = StdChara::SplitPackedId(id);
    icon.SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, look._charaId, look._pose,
                 look._costume, ObjectIcon::FRAME::NOT_TOUCH);
  } else {
    icon.SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, id, 0, 0,
                 ObjectIcon::FRAME::NOT_TOUCH);
  }
}

}  // namespace Shop
