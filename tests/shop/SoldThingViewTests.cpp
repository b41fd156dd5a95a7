// The sold thing's views in the buy dialog and the result pop-up: the heroine or the item view
// with its icon, the heroine's sale text wrapped every 22 characters and the item's text broken
// at the first blank after 30.

#include <gtest/gtest.h>

#include <string>

#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "shop/buy/SoldThingView.h"
#include "tests/shop/ShopItemsFixture.h"

namespace {

// Builds by hand the small object tree that ShowSoldThing fills, then checks which of its two
// views is shown and what stands in it. The tree has a "Set" view for items and a "Set_player"
// view for heroines, each with an icon and a name label; ShowSoldThing finds the parts by these
// names, so they must match. The sale's type picks the view.
class SoldThingView : public shoptest::ShopItemsTest {
 protected:
  void SetUp() override {
    ShopItemsTest::SetUp();
    // The item test uses 101 as its icon id and expects a sprite for it.
    HoldPictures({101}, {});
    root = engine::CreateObject("dialog");
    for (const char* view : {"Set", "Set_player"}) {
      engine::SceneObject* obj = engine::CreateObject(view);
      obj->SetParent(root, false);
      engine::SceneObject* icon = engine::CreateObject("Icon");
      icon->SetParent(obj, false);
      ASSERT_TRUE(engine::Instantiate("Prefabs/Common/Icon", icon));
      Label(obj, "_dytext_item_name");
    }
    Label(root->Find("Set_player"), "_dytext_cloth_name");
    engine::SceneObject* explain = engine::CreateObject("_case_statusNotUp_item");
    explain->SetParent(root->Find("Set"), false);
    Label(explain, "_dytext_item_explain");
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return, which a function
  // with a result would not compile.
  static void Label(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* label = engine::Instantiate("Prefabs/Parts/Text", parent);
    ASSERT_TRUE(label);
    label->SetName(name);
  }
  std::string Text(const std::string& path) const {
    return root->Find(path)->GetComponentInChildren<engine::TextLabel>(true)->text();
  }
  const ObjectIcon* Icon(const std::string& view) const {
    return root->Find(view + "/Icon")->GetComponentInChildren<ObjectIcon>(true);
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(SoldThingView, AHeroineSaleShowsHerIconAndTheSaleTextWrappedAt22) {
  Shop::StoreItemInfo sale;
  sale.SaleType = 1;
  sale.SaleItemIconId = "30010102";
  sale.SaleName = "Aoi";
  sale.SaleText = "abcdefghijklmnopqrstuvwxyz0123";
  Shop::ShowSoldThing(root, sale, "unused");
  EXPECT_TRUE(root->Find("Set_player")->activeSelf());
  EXPECT_FALSE(root->Find("Set")->activeSelf());
  EXPECT_EQ(Icon("Set_player")->type(), ObjectIcon::TYPE::CHARA_ICON);
  EXPECT_EQ(Text("Set_player/_dytext_item_name"), "Aoi");
  // The 30 characters split into 22 and 8. They come from the sale itself; the text passed as the
  // last argument is not used for a heroine.
  EXPECT_EQ(Text("Set_player/_dytext_cloth_name"), "abcdefghijklmnopqrstuv\nwxyz0123");
}

TEST_F(SoldThingView, AnItemSaleShowsItsIconHeadedNameAndTextBrokenAfter30) {
  Shop::StoreItemInfo sale;
  sale.SaleType = 2;
  sale.SaleItemIconId = "101";
  Shop::ShowSoldThing(root, sale, "Restores a player's condition quickly and well.");
  EXPECT_TRUE(root->Find("Set")->activeSelf());
  EXPECT_FALSE(root->Find("Set_player")->activeSelf());
  EXPECT_EQ(Icon("Set")->type(), ObjectIcon::TYPE::ITEM);
  EXPECT_NE(Icon("Set")->GetIconRenderer()->sprite(), nullptr);
  // The sale carries no name here, so this one comes from the sample item master; find allows for
  // the heading around it.
  EXPECT_NE(Text("Set/_dytext_item_name").find("Cheer Cake"), std::string::npos);
  // The blank after "condition" is the 30th character and is passed over; the next one, the 38th,
  // is replaced by the line break.
  EXPECT_EQ(Text("Set/_case_statusNotUp_item/_dytext_item_explain"),
            "Restores a player's condition quickly\nand well.");
}

}  // namespace
