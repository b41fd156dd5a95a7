// The sold thing in the buy dialog and the result pop-up, below the dialog's root: for a
// heroine sale the view "Set_player" (her icon, the sale's name, its text wrapped every 22
// characters in "_dytext_cloth_name"), else the view "Set" (the item's icon, its headed name,
// `item_detail` set 30 characters a line in "_case_statusNotUp_item/_dytext_item_explain").
// The one view is shown and the other hidden; each icon is the `ObjectIcon` under its "Icon".
#pragma once

#include <string>

#include "engine/EngineFwd.h"
#include "shop/goods/StoreItemInfo.h"

namespace Shop {

inline constexpr int32_t kHeroineDetailWrap = 22;
inline constexpr int32_t kItemDetailWidth = 30;

void ShowSoldThing(engine::SceneObject* root, const StoreItemInfo& sale,
                   const std::string& item_detail);

}  // namespace Shop
