// The present tab: which items a card is offered and with which count, when an item can be
// given, the top-rarity step costs, and the confirmation's counter and preview.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/growth/present/CharaPresent.h"
#include "chara/growth/present/ConfirmCharaPresent.h"
#include "chara/growth/present/ConfirmCharaResult.h"
#include "chara/growth/present/PresentRules.h"
#include "data/charamaster/CharaMasters.h"
#include "data/charascreen/CharaItemHolder.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara;
using Category = ItemManager::CATEGORY;

// Items kept per heroine live in a shared holder of their own, apart from the user's items, so it
// is freed here before the base fixture clears the rest.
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
  // The first case meets all three conditions for refusing the item. Each of the others breaks
  // just one of them, which is enough for the item to be given again.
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
    // A parameter counts as base plus training. Parameter 0 starts at 300 and gets the rest from
    // training: a lowest of 399 adds 99 and one of 400 adds 100. The other three reach 400 by
    // their base alone, so parameter 0 decides the case.
    card._base_param = {{0, 300}, {1, 400}, {2, 400}, {3, 400}};
    card._training_param = {{0, c.lowest - 300}};
    EXPECT_EQ(Present::CanGive(*item, card, 1, false), c.gives) << c.name;
  }
}

TEST_F(PresentRules, TheListKeepsHeldItemsOfTheCategoryAndTheHeroinesOwn) {
  // One item for each way in or out of the list: 101 and 201 are held by the user, 202 is held
  // only by heroine 3001, and 401 is held by the user but changes the type.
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
  // With -1 the list is not narrowed to one category, so favour and rank items come together, in
  // the order of their sort numbers.
  EXPECT_EQ(ids(Present::ListItems(*card, -1)), (std::vector<int32_t>{101, 201, 202}))
      << "no type change, the heroine's item kept";
  EXPECT_EQ(ids(Present::ListItems(*card, static_cast<int32_t>(Category::CHARA_FAVOR))),
            (std::vector<int32_t>{101}));
  // The user has none of item 202, so the count of 2 can only come from the heroine's own store.
  // The chara_item flag tells the caller which store the count belongs to.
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
  // Rarity is read from the row and not from its key. The row for rarity 6 has a cost of 100, yet
  // Get(6) gives 0 because steps below rarity 7 cost nothing.
  rows.Set("1", row("6", "100"));
  rows.Set("2", row("12", "5000000000"));
  rows.Set("3", row("13", "7000"));
  rows.Set("4", row("13", "8000"));  // a later row replaces
  ASSERT_TRUE(cost.SetData(rows).ok());
  EXPECT_EQ(cost.Get(6), 0);
  // This cost does not fit in 32 bits, so costs must stay 64-bit all the way from the text to the
  // sum.
  EXPECT_EQ(cost.Get(12), 5000000000);
  EXPECT_EQ(cost.Get(13), 8000);
  EXPECT_EQ(cost.Get(11), 0);
  // The sum starts at the first argument and takes as many steps as the second says: rarity 12 and
  // 13, 5,000,000,000 + 8,000.
  EXPECT_EQ(cost.Sum(12, 2), 5000008000);
  Dict bad;
  bad.Set("1", row("7", "lots"));
  // The cost "lots" is not a number, so the whole call reports failure instead of reading the row
  // as free.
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
  // The first 101 is the card and the second is the item; they only happen to be equal here. The
  // exp test below opens the same card with item 301.
  dialog->Open(101, 101, nullptr, nullptr, -1);
  ASSERT_TRUE(dialog->IsActive());
  EXPECT_EQ(dialog->GetKind(), Present::Kind::FAVOR_UP);
  // From 99,999,970 the favour has 29 points left to 99,999,999. At 10 a piece, two items leave 9
  // open and a third fills it, so the limit is 3 although five are held.
  EXPECT_EQ(dialog->UseNumMax(), 3);
  dialog->Counter()->SetConvert(3);
  EXPECT_EQ(dialog->UseNum(), 3);
  auto text = [made](const char* path) {
    return made->Find(path)->GetComponent<engine::TextLabel>()->text();
  };
  // The remaining count follows the counter: 5 held less 3 chosen leaves 2.
  EXPECT_EQ(text("Dialog/item_name"), "Item 101(Remaining: 5 → <color=#FFDD00>2</color>)");
  EXPECT_EQ(text("Dialog/favor_up/row/after"), "99,999,999") << "above the costume's maximum";
  // The favour is past the costume's maximum by now, so the maximum is left blank and the note at
  // "over" is filled instead.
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
  // Five are held, so the refusal comes from the item's effect of 0 and not from a lack of stock.
  EXPECT_FALSE(dialog->IsActive());
}

// An exp item's preview: the level after and its bar, which shows only where it passes the bar
// before, and reads 0 of 1 once the card is at its top level.
TEST_F(PresentConfirm, TheExpPreviewShowsTheLevelAfterAndItsBarUpToTheTopLevel) {
  // Level 1 starts at 0 experience, level 2 at 100 and level 3 at 200. Each level below the top
  // spans 100 points, which the bar rates below are measured against.
  Dict levels;
  for (int32_t lv = 1; lv <= 3; ++lv)
    levels.Set(std::to_string(lv), Value(Dict{{"lv", lv}, {"exp", (lv - 1) * 100}}));
  ASSERT_TRUE(CharaMasters::SetCharaGrowData(levels).ok());
  SetItems({ItemRow(301, Category::CHARA_EXP, 130)});
  UserItemHolder::GetInstance()->SetItemNum("301", 5, std::nullopt);
  auto card = AddCard(0, 1000, {});
  // With 20 points on level 1 the bar before stands at 20 / 100 = 0.2. One item adds 130 and gives
  // 150, which is level 2 with 50 of its 100 points, so the bar after stands at 0.5.
  card->_lv = 1;
  card->_exp = 20;
  card->_max_lv = 3;
  engine::SceneObject* made = engine::Instantiate(CharaPresent::CONFIRM_TEMPLATE);
  auto* dialog = made->GetComponent<ConfirmCharaPresent>();
  dialog->Init(false);
  dialog->Open(101, 301, nullptr, nullptr, -1);
  ASSERT_TRUE(dialog->IsActive());
  ASSERT_EQ(dialog->GetKind(), Present::Kind::EXP_UP);
  h.Step();
  auto text = [made](const std::string& path) {
    return made->Find("Dialog/exp_up/" + path)->GetComponent<engine::TextLabel>()->text();
  };
  auto bar = [made](const std::string& path) {
    return made->Find("Dialog/exp_up/" + path + "/fill")
        ->GetComponent<SpriteUtil::BarSpriteRenderer>();
  };
  auto shown = [made](const std::string& path) {
    return made->Find("Dialog/exp_up/" + path + "/fill")->activeInHierarchy();
  };
  // One: 150 experience, level 2, half of its span against a fifth before.
  EXPECT_EQ(text("name_before/text_lv"), "1");
  EXPECT_EQ(text("name_after/text_lv"), "2");
  EXPECT_NEAR(bar("bar_before")->GetRate(), 0.2f, 0.001f);
  EXPECT_NEAR(bar("bar_after")->GetRate(), 0.5f, 0.001f);
  EXPECT_TRUE(shown("bar_after"));
  // Two: capped at the top level's start; its bar reads 0 of 1 and hides.
  dialog->Counter()->SetConvert(2);
  // Two items would give 20 + 260 = 280, but level 3 is the card's top, so the experience stops at
  // its start of 200.
  EXPECT_EQ(text("name_after/text_lv"), "3");
  EXPECT_FLOAT_EQ(bar("bar_after")->GetRate(), 0.0f);
  // The bar after is compared by its length, not by its level: 0 does not pass the 0.2 before, so
  // it hides even though the level rose.
  EXPECT_FALSE(shown("bar_after"));
  EXPECT_TRUE(shown("bar_before"));
}

// The result dialog is given both cards ready made, one as it was and one as it is after the item,
// and works out what to show from their difference and the item's category. No request is sent in
// these tests.
class PresentResult : public growthtest::GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    // Level 2 adds shoot 2 and company 1, level 3 shoot 3 and pass 1.
    Dict levels;
    levels.Set("1", Value(Dict{{"lv", 1}, {"exp", 0}}));
    levels.Set("2", Value(Dict{{"lv", 2}, {"exp", 100}, {"add_shoot", 2}, {"add_company", 1}}));
    levels.Set("3", Value(Dict{{"lv", 3}, {"exp", 200}, {"add_shoot", 3}, {"add_pass", 1}}));
    ASSERT_TRUE(CharaMasters::SetCharaGrowData(levels).ok());
    Dict types;
    types.Set("1", Value(Dict{{"type_revision_id", 1}, {"comment", "forward"}}));
    types.Set("3", Value(Dict{{"type_revision_id", 3}, {"comment", "defence"}}));
    ASSERT_TRUE(CharaMasters::SetGrowTypeData(types).ok());
    // One item for each panel under test. Open picks the panel by the category of the item id it
    // is given.
    SetItems({ItemRow(301, Category::CHARA_EXP, 100), ItemRow(302, Category::CHARA_TYPE, 3),
              ItemRow(303, Category::CHARA_STATUS_UP, 10)});
    made = engine::Instantiate(CharaPresent::RESULT_TEMPLATE);
    dialog = made->GetComponent<ConfirmCharaResult>();
    dialog->Init();
  }
  // The card before (level 1, stamina 100) and a copy the answer changed.
  std::pair<std::shared_ptr<StdChara::CharaDataEx>, std::shared_ptr<StdChara::CharaDataEx>> Cards(
      int32_t lv_after, int32_t stamina_after) {
    auto before = AddCard(0, 1000, {});
    before->_lv = 1;
    before->_max_lv = 10;
    before->_param = {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}};
    // The card is copied by value, so the levels and parameters set on the copy leave the card
    // before as it was.
    auto after = std::make_shared<StdChara::CharaDataEx>(*before);
    after->_lv = lv_after;
    // This puts the card 50 points into its new level: level 3 gives 250, where the level starts
    // at 200, and level 1 gives 50.
    after->_exp = (lv_after - 1) * 100 + 50;
    after->_param[4] = stamina_after;
    return {before, after};
  }
  std::string Text(const std::string& path) const {
    engine::SceneObject* obj = made->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // An object also counts as hidden when a parent is inactive, or when there is no object at the
  // path.
  bool Shown(const std::string& path) const {
    engine::SceneObject* obj = made->Find(path);
    return obj && obj->activeInHierarchy();
  }
  // The scene needs a camera before it can be drawn, and two frames pass before the picture is
  // taken. Save gives the empty text when no picture was written.
  void Save(const char* name) {
    h.MakeCamera();
    testsupport::Screenshot shot(h.engine());
    h.Step(2);
    EXPECT_NE(shot.Save(name), "");
  }

  engine::SceneObject* made = nullptr;
  ConfirmCharaResult* dialog = nullptr;
};

TEST_F(PresentResult, AnExpItemShowsTheGainsOfEveryLevelItRaisedAndNoneWithoutALevel) {
  const auto [before, after] = Cards(3, 130);
  dialog->Open(after, 301, std::nullopt, before);
  ASSERT_TRUE(dialog->IsActive());
  EXPECT_TRUE(Shown("Dialog/exp_up"));
  EXPECT_FALSE(Shown("Dialog/favor_up"));
  // Shoot, dribble, pass, technic, stamina, company, stadium, clubhouse.
  const std::vector<std::string> gains = {"+5", "", "+1", "", "+30", "+1", "", ""};
  for (size_t g = 0; g < gains.size(); ++g) {
    const std::string holder = "Dialog/exp_up/gains/gain" + std::to_string(g);
    EXPECT_EQ(Shown(holder), !gains[g].empty()) << g;
    if (!gains[g].empty()) {
      EXPECT_EQ(Text(holder + "/text"), gains[g]) << g;
    }
  }
  EXPECT_TRUE(Shown("Dialog/exp_up/lv_up"));
  EXPECT_EQ(Text("Dialog/exp_up/chara_name_set/text_lv"), "3");
  Save("chara_present_result_exp");

  // No level and no stamina gained: nothing to show.
  const auto [same_before, same_after] = Cards(1, 100);
  dialog->Open(same_after, 301, std::nullopt, same_before);
  for (size_t g = 0; g < gains.size(); ++g)
    EXPECT_FALSE(Shown("Dialog/exp_up/gains/gain" + std::to_string(g))) << g;
  EXPECT_FALSE(Shown("Dialog/exp_up/lv_up"));
}

TEST_F(PresentResult, TypeChangeAndStatusUpShowTheirBeforeAndAfter) {
  auto [before, after] = Cards(1, 100);
  // The two types are looked up in the grow type table, where 1 has the comment "forward" and 3
  // has "defence".
  before->_type = 1;
  after->_type = 3;
  dialog->Open(after, 302, std::nullopt, before);
  ASSERT_TRUE(dialog->IsActive());
  EXPECT_TRUE(Shown("Dialog/type_change"));
  EXPECT_FALSE(Shown("Dialog/exp_up"));
  EXPECT_EQ(Text("Dialog/type_change/group_content/chara_type_before/_dytext_position"), "forward");
  EXPECT_EQ(Text("Dialog/type_change/group_content/chara_type_after/_dytext_position"), "defence");
  Save("chara_present_result_type");

  after->_param[0] = 110;
  after->_param[3] = 105;
  // The cards still differ in type here, yet the status panel shows, because the item and not the
  // difference between the cards chooses the panel. Opening it must hide the type panel from
  // before.
  dialog->Open(after, 303, std::nullopt, before);
  EXPECT_TRUE(Shown("Dialog/TypeStatusUp"));
  EXPECT_FALSE(Shown("Dialog/type_change"));
  const std::string row = "Dialog/TypeStatusUp/param_parent/status_";
  // All four parameters get a row, also the two that did not change; those show 100 on both sides.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"100", "110"}, {"100", "100"}, {"100", "100"}, {"100", "105"}};
  for (size_t p = 0; p < values.size(); ++p) {
    EXPECT_EQ(Text(row + std::to_string(p) + "/_dytext_status_before"), values[p].first) << p;
    EXPECT_EQ(Text(row + std::to_string(p) + "/_dytext_status_after"), values[p].second) << p;
  }
  EXPECT_EQ(Text("Dialog/TypeStatusUp/chara_name_set/text_lv"), "1");
  Save("chara_present_result_status");
}

// A rank item that lifts the rarity shows the caps before and after; one that does not shows
// the emblem and the rank points still needed.
TEST_F(PresentResult, ARankItemShowsTheCapsOnlyWhenTheRarityRose) {
  Dict rarities;
  // Rarity 2 runs from 0 to 100 rank points and rarity 3 from 100 to 300. The card goes from 50 to
  // 150 points and so passes into rarity 3.
  rarities.Set("0", Value(Dict{{"rarity", 2}, {"exp", 0}, {"exp_max", 100}, {"max_param", 700}}));
  rarities.Set("1", Value(Dict{{"rarity", 3}, {"exp", 100}, {"exp_max", 300}, {"max_param", 900}}));
  ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(rarities));
  SetItems({ItemRow(304, Category::CHARA_RANK, 100)});
  auto [before, after] = Cards(1, 100);
  before->_rarity = 2;
  before->_rank_exp = 50;
  after->_rarity = 3;
  after->_rank_exp = 150;
  // The caps after are the card's own, not the table's: they differ per parameter, while the table
  // has a single 900 for rarity 3. The caps before match the 700 of rarity 2.
  after->_max_param = {{0, 900}, {1, 910}, {2, 920}, {3, 930}};
  dialog->Open(after, 304, std::nullopt, before);
  ASSERT_TRUE(dialog->IsActive());
  EXPECT_TRUE(Shown("Dialog/rank_up/risen"));
  EXPECT_FALSE(Shown("Dialog/rank_up/stayed"));
  // Rarity 3 ends at 300 points and the card has 150, so 150 are still needed.
  EXPECT_EQ(Text("Dialog/rank_up/risen/next"), "150");
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Text("Dialog/rank_up/risen/cap_before" + std::to_string(p)), "700") << p;
    EXPECT_EQ(Text("Dialog/rank_up/risen/cap_after" + std::to_string(p)),
              std::to_string(900 + 10 * p))
        << p;
  }
  Save("chara_present_result_rank");

  // Now both cards are of rarity 3 and only the points grew, from 120 to 150. The result is the
  // other half of the panel, with the same 150 points to go.
  before->_rarity = 3;
  before->_rank_exp = 120;
  dialog->Open(after, 304, std::nullopt, before);
  EXPECT_FALSE(Shown("Dialog/rank_up/risen"));
  EXPECT_TRUE(Shown("Dialog/rank_up/stayed"));
  EXPECT_EQ(Text("Dialog/rank_up/stayed/next"), "150");
}

}  // namespace
