// The present tab: which items a card is offered and with which count, when an item can be
// given, the top-rarity step costs, and the confirmation's counter and preview.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/growth/present/CharaPresent.h"
#include "chara/growth/present/ConfirmCharaPresent.h"
#include "chara/growth/present/ConfirmCharaResult.h"
#include "chara/growth/present/PresentRules.h"
#include "data/charascreen/CharaItemHolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara;
using Category = ItemManager::CATEGORY;

class PresentRules : public growthtest::GrowthTest {
 protected:
  void TearDown() override {
    CharaItemHolder::FreeInstance();
    GrowthTest::TearDown();
  }
};

TEST_F(PresentRules, TheStatusItemStopsOnlyOnATopCardWithEveryParameterAt400) {
  SetItems({ItemRow(Present::kStatusItem, Category::CHARA_STATUS_UP, 1)});
  const auto item = ItemManager::GetItemData(Present::kStatusItem);
  ASSERT_NE(item, nullptr);
  struct Case {
    const char* name;
    int32_t rarity, lv, lowest;
    bool gives;
  };
  const std::vector<Case> cases = {
      {"rarity 6, level 50, all 400", 6, 50, 400, false},
      {"level 49", 6, 49, 400, true},
      {"one parameter at 399", 6, 50, 399, true},
      {"rarity 5", 5, 50, 400, true},
  };
  for (const Case& c : cases) {
    StdChara::CharaDataEx card;
    card._chara_id = 3001;
    card._rarity = c.rarity;
    card._lv = c.lv;
    card._base_param = {{0, 300}, {1, 400}, {2, 400}, {3, 400}};
    card._training_param = {{0, c.lowest - 300}};
    EXPECT_EQ(Present::CanGive(*item, card, 1, false), c.gives) << c.name;
  }
}

TEST_F(PresentRules, TheListKeepsHeldItemsOfTheCategoryAndTheHeroinesOwn) {
  SetItems({ItemRow(101, Category::CHARA_FAVOR, 10, 1), ItemRow(201, Category::CHARA_RANK, 10, 2),
            ItemRow(202, Category::CHARA_RANK, 10, 3), ItemRow(401, Category::CHARA_TYPE, 1, 4)});
  UserItemHolder::GetInstance()->SetItemNum("101", 3, std::nullopt);
  UserItemHolder::GetInstance()->SetItemNum("201", 1, std::nullopt);
  UserItemHolder::GetInstance()->SetItemNum("401", 1, std::nullopt);
  CharaItemHolder::GetInstance()->SetItemNum(3001, "202", 2, std::nullopt);
  const auto card = AddCard(0, 1000, {});
  auto ids = [](const ItemManager::ItemRows& rows) {
    std::vector<int32_t> out;
    for (const auto& row : rows) out.push_back(row->_item_id);
    return out;
  };
  EXPECT_EQ(ids(Present::ListItems(*card, -1)), (std::vector<int32_t>{101, 201, 202}))
      << "no type change, the heroine's item kept";
  EXPECT_EQ(ids(Present::ListItems(*card, static_cast<int32_t>(Category::CHARA_FAVOR))),
            (std::vector<int32_t>{101}));
  const Present::Held hers = Present::HeldCount(202, *card);
  EXPECT_EQ(hers.count, 2);
  EXPECT_TRUE(hers.chara_item);
  card->_chara_id = 1;  // not a player: nothing to give
  EXPECT_TRUE(Present::ListItems(*card, -1).empty());
}

TEST(SNovaCost, StepsCostFromRaritySevenAndMissingRowsAreFree) {
  Present::SNovaCost cost;
  Dict rows;
  auto row = [](const char* rarity, const char* gold) {
    Dict r;
    r.Set("rarity", rarity);
    r.Set("cost", gold);
    return Value(std::move(r));
  };
  rows.Set("1", row("6", "100"));
  rows.Set("2", row("12", "5000000000"));
  rows.Set("3", row("13", "7000"));
  rows.Set("4", row("13", "8000"));  // a later row replaces
  ASSERT_TRUE(cost.SetData(rows).ok());
  EXPECT_EQ(cost.Get(6), 0);
  EXPECT_EQ(cost.Get(12), 5000000000);
  EXPECT_EQ(cost.Get(13), 8000);
  EXPECT_EQ(cost.Get(11), 0);
  EXPECT_EQ(cost.Sum(12, 2), 5000008000);
  Dict bad;
  bad.Set("1", row("7", "lots"));
  EXPECT_FALSE(cost.SetData(bad).ok());
  EXPECT_EQ(cost.Get(13), 8000) << "a failing table keeps what was read";
}

class PresentConfirm : public growthtest::GrowthTest {};

TEST_F(PresentConfirm, TheCounterRunsToTheUseLimitAndTheFavourPreviewCaps) {
  // Five held; three fill the default costume to 99,999,999 from 99,999,970.
  SetItems({ItemRow(101, Category::CHARA_FAVOR, 10)});
  UserItemHolder::GetInstance()->SetItemNum("101", 5, std::nullopt);
  AddCard(99999970, 1000, {});
  engine::SceneObject* made = engine::Instantiate(CharaPresent::CONFIRM_TEMPLATE);
  auto* dialog = made->GetComponent<ConfirmCharaPresent>();
  dialog->Init(false);
  dialog->Open(101, 101, nullptr, nullptr, -1);
  ASSERT_TRUE(dialog->IsActive());
  EXPECT_EQ(dialog->GetKind(), Present::Kind::FAVOR_UP);
  EXPECT_EQ(dialog->UseNumMax(), 3);
  dialog->Counter()->SetConvert(3);
  EXPECT_EQ(dialog->UseNum(), 3);
  auto text = [made](const char* path) {
    return made->Find(path)->GetComponent<engine::TextLabel>()->text();
  };
  EXPECT_EQ(text("Dialog/item_name"), "Item 101(Remaining: 5 → <color=#FFDD00>2</color>)");
  EXPECT_EQ(text("Dialog/favor_up/row/after"), "99,999,999") << "above the costume's maximum";
  EXPECT_EQ(text("Dialog/favor_up/row/max"), "");
  EXPECT_NE(text("Dialog/favor_up/over"), "");
}

TEST_F(PresentConfirm, AnItemTheCardCannotTakeOpensNothing) {
  SetItems({ItemRow(101, Category::CHARA_FAVOR, 0)});  // divides by its effect: no use
  UserItemHolder::GetInstance()->SetItemNum("101", 5, std::nullopt);
  AddCard(0, 1000, {});
  engine::SceneObject* made = engine::Instantiate(CharaPresent::CONFIRM_TEMPLATE);
  auto* dialog = made->GetComponent<ConfirmCharaPresent>();
  dialog->Init(false);
  dialog->Open(101, 101, nullptr, nullptr, -1);
  EXPECT_FALSE(dialog->IsActive());
}

}  // namespace
