/*
 * Fills the dialog view that fits the sale. ShowSoldThing picks the view by sale type, switches
 * the visibility of both, then sets icon, name and detail text in the chosen one. A missing detail
 * text is passed over silently, while a missing icon is logged.
 */
#include "shop/buy/SoldThingView.h"

#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "shop/ShopUi.h"
#include "shop/goods/SaleItemLook.h"

namespace Shop {

namespace {

TextUnit* Text(const engine::SceneObject* view, std::string_view where) {
  engine::SceneObject* obj = ui::Child(view, where);
  return obj ? obj->GetComponentInChildren<TextUnit>(true) : nullptr;
}

void ShowIcon(const engine::SceneObject* view, const StoreItemInfo& sale, bool heroine) {
  engine::SceneObject* holder = ui::Child(view, "Icon");
  ObjectIcon* icon = holder ? holder->GetComponentInChildren<ObjectIcon>(true) : nullptr;
  // Without an icon the caller still goes on to set the name and the detail text.
  if (!icon) {
    engine::LogWarning("ShopBuyDialog: no icon under " + (view ? view->name() : std::string()));
    return;
  }
  SetSaleIcon(*icon, sale, heroine);
}

}  // namespace

void ShowSoldThing(engine::SceneObject* root, const StoreItemInfo& sale,
                   const std::string& item_detail) {
  const bool heroine = sale.SaleType == 1;
  engine::SceneObject* item_view = ui::Child(root, "Set");
  engine::SceneObject* chara_view = ui::Child(root, "Set_player");
  engine::SetShown(item_view, !heroine);
  engine::SetShown(chara_view, heroine);
  engine::SceneObject* view = heroine ? chara_view : item_view;
  // Visibility is switched before this return, so the other view is hidden even when the chosen
  // one does not exist.
  if (!view) return;
  ShowIcon(view, sale, heroine);
  if (heroine) {
    ui::SetText(view, "_dytext_item_name", sale.SaleName.value_or(""));
    // A heroine's detail comes from the sale's own text; `item_detail` is used just for the other
    // goods.
    if (TextUnit* detail = Text(view, "_dytext_cloth_name"))
      detail->SetText(sale.SaleText.value_or(""), kHeroineDetailWrap);
  } else {
    ui::SetMarkedText(view, "_dytext_item_name", SaleItemName(sale));
    if (TextUnit* detail = Text(view, "_case_statusNotUp_item/_dytext_item_explain"))
      detail->SetText3(item_detail, kItemDetailWidth);
  }
}

}  // namespace Shop
