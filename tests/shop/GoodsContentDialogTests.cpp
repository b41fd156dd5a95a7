// The goods content dialog: one row per object of a set through the recycled records, the
// rebuild only for other goods, gold and premium hearts in a set, and the back key at every
// opening.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "shop/ShopComponents.h"
#include "shop/goods/SaleItemDetailDialog.h"
#include "tests/shop/ShopItemsFixture.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction2.h"

namespace {

using SaleItemDetailDialog::SaleItemDetailRecord;
using Object = ObjectManager::ObjectData;

// The id and the objects are what the tests vary; the name follows from the id, so goods 7 are
// called Set 7.
Shop::StoreItemInfo Goods(const std::string& id, std::vector<Object> objects) {
  Shop::StoreItemInfo goods;
  goods.Id = id;
  goods.SaleName = "Set " + id;
  goods.ObjectDataList = std::move(objects);
  return goods;
}

class GoodsContentDialog : public shoptest::ShopItemsTest {
 protected:
  void SetUp() override {
    ShopItemsTest::SetUp();
    // Pictures for the items the tests show, held before the dialog is made. Item 4 is among them
    // because gold is drawn with its picture.
    HoldPictures({4, 101, 201}, {});
    dialog = std::make_unique<SaleItemDetailDialog::SaleItemDetailDialog>();
    ASSERT_TRUE(dialog->Init("ShopManager"));
  }
  // Sets the goods, runs the opening routine and steps until the dialog says it is open, then once
  // more before the test reads it. A failed ASSERT leaves only this function, and the calling test
  // goes on.
  void Open(const Shop::StoreItemInfo& goods) {
    dialog->Setup(goods);
    GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
        dialog->OpenCoroutine());
    ASSERT_TRUE(StepUntil([&] { return dialog->IsOpen(); }));
    h.Step(1);
  }
  void TearDown() override {
    // The dialog goes first, while what the base fixture set up is still there.
    dialog.reset();
    ShopItemsTest::TearDown();
  }
  // Returns the records the list really made, which may be fewer than the objects in the set.
  std::vector<SaleItemDetailRecord*> Records() const {
    std::vector<SaleItemDetailRecord*> records;
    for (auto* record : dialog->GetScrollList()->GetRecordClassList())
      records.push_back(static_cast<SaleItemDetailRecord*>(record));
    return records;
  }
  std::unique_ptr<SaleItemDetailDialog::SaleItemDetailDialog> dialog;
};

TEST_F(GoodsContentDialog, ASetOfTwentyShowsThroughEightRecords) {
  std::vector<Object> objects;
  // Even places hold item 201 and odd ones 101, with counts from 1 to 20. Record 0 is therefore
  // Rank Notes x1 and record 1 Cheer Cake x2, and any slip in the order would show in both name
  // and count.
  for (int i = 0; i < 20; ++i) objects.emplace_back(2, i % 2 ? 101 : 201, i + 1);
  Open(Goods("7", objects));
  EXPECT_EQ(Text(dialog->GetSceneObject(), "window/_dyText_itemsetName"), "Set 7");
  const auto records = Records();
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(records[0]->_textName->_text, "Rank Notesx1");
  EXPECT_EQ(records[1]->_textName->_text, "Cheer Cakex2");
  EXPECT_EQ(records[1]->_textDetail->_text, "Raises a player's trust by 50.");
  EXPECT_TRUE(records[1]->_imageIcon->sprite());
}

TEST_F(GoodsContentDialog, GoldShowsItemFourAndHeartsShowNothingButTheCount) {
  // Both objects have id 0. Kind 3 still finds the name, text and picture of item 4, while kind 5
  // has no item to look up and shows its count alone.
  Open(Goods("8", {Object(3, 0, 5000), Object(5, 0, 30)}));
  const auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->_textName->_text, "Goldx5000");
  EXPECT_EQ(records[0]->_textDetail->_text, "The club's money.");
  EXPECT_TRUE(records[0]->_imageIcon->sprite());
  EXPECT_EQ(records[1]->_textName->_text, "x30");
  EXPECT_EQ(records[1]->_textDetail->_text, "");
  EXPECT_FALSE(records[1]->_imageIcon->sprite());
  // An empty icon is also switched off, so no blank picture is drawn in its place.
  EXPECT_FALSE(records[1]->_imageIcon->gameObject()->activeSelf());
}

TEST_F(GoodsContentDialog, OnlyOtherGoodsRebuildTheList) {
  const auto first = Goods("1", {Object(2, 101, 3)});
  Open(first);
  // Opening has built the list, which clears the need for a rebuild.
  EXPECT_FALSE(dialog->IsNeedSetupScroll());
  dialog->Close();
  dialog->Setup(first);
  EXPECT_FALSE(dialog->IsNeedSetupScroll()) << "the same goods keep their list";
  dialog->Setup(Goods("2", {Object(2, 201, 1)}));
  EXPECT_TRUE(dialog->IsNeedSetupScroll());
  dialog->Close();
  // Goods 2 are set up a second time before their list was ever built. The pending rebuild must
  // survive that, or record 0 would still show the item of goods 1.
  Open(Goods("2", {Object(2, 201, 1)}));
  EXPECT_EQ(Records()[0]->_textName->_text, "Rank Notesx1");
}

// Closes the dialog once by its button and twice by the back key, opening it anew each time. Each
// opening has to take the back key again, because either way of closing may have given it up.
TEST_F(GoodsContentDialog, TheBackKeyClosesAfterEveryWayOfClosing) {
  auto* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
  const auto goods = Goods("1", {Object(2, 101, 3)});
  Open(goods);
  dialog->GetSceneObject()->Find("window/btn_close")->GetComponent<ButtonAction2>()->Action();
  EXPECT_FALSE(dialog->IsOpen());
  Open(goods);
  back->OnPressBackButton();
  // The key press is followed by a step before the check, unlike the close button above, whose
  // effect is checked at once.
  h.Step(1);
  EXPECT_FALSE(dialog->IsOpen()) << "reopened after the close button, the back key still closes";
  Open(goods);
  back->OnPressBackButton();
  h.Step(1);
  EXPECT_FALSE(dialog->IsOpen()) << "reopened after the back key, the back key still closes";
}

}  // namespace
