// The facade's calling order on a card place: sort chain, filter string, decision, label.

#include <gtest/gtest.h>

#include "sortfilter/SortFilterController.h"
#include "tests/sortfilter/SortFilterTestCards.h"

namespace {

using namespace sortfiltertest;
using SortFilter::SortFilterController;

// Sets up one card place with one sort key and two filters of the same group over three cards. The
// view callback stores the ids of the last decided list in decided.
class ControllerTest : public ::testing::Test {
 protected:
  // The rows are filled and the place is added before SetupProcess selects it; the callback and
  // the objects follow.
  void SetUp() override {
    auto& data = controller.DataManager();
    SortFilter::SortDataM level;
    level._placeId = 1, level._groupId = 1, level._sortId = 1;
    level._processIdAsc = 101, level._processIdDesc = 102;
    level._sortName = "Level", level._orderNameAsc = "low", level._orderNameDesc = "high";
    SortFilter::FilterDataM rarity3;
    rarity3._placeId = 1, rarity3._groupId = 102, rarity3._filterId = 3, rarity3._processId = 103;
    // Copied so that both filters share place and group, which makes them alternatives of one
    // group.
    SortFilter::FilterDataM rarity5 = rarity3;
    rarity5._filterId = 5, rarity5._processId = 105;
    data.SortRows().SetRows(1, {level});
    data.FilterRows().SetRows(1, {rarity3, rarity5});
    controller.AddPlaceSetup(1);
    cards = {MakeCard(3001, "b"), MakeCard(3002, "a"), MakeCard(3003, "c")};
    // Filters 103 and 105 stand for rarities 4 and 6.
    cards[0]->_exp = 30, cards[0]->_rarity = 4;
    // Experience 30, 10 and 20 gives the ascending order 3002, 3003, 3001. The third card's rarity
    // 2 matches neither filter.
    cards[1]->_exp = 10, cards[1]->_rarity = 6;
    cards[2]->_exp = 20, cards[2]->_rarity = 2;
    controller.SetupProcess(1);
    controller.SetupView([this](SortFilter::ObjectList list) { decided = CharaIds(list); });
    controller.SetObjList(Objects(cards));
  }

  SortFilterController controller;
  std::vector<Card> cards;
  std::vector<int32_t> decided;
};

// Types 101 and 102 belong to the same sort row, so the second call replaces the first instead of
// adding a step to the chain. Descending experience 30, 20, 10 gives 3001, 3003, 3002.
TEST_F(ControllerTest, SortTwiceLeavesOneSortAndTheLabelFollowsIt) {
  controller.SetSort(101);
  controller.SetSort(102);
  EXPECT_EQ(controller.Process().SortList().size(), 1u);
  EXPECT_EQ(*controller.DataManager().GetSelectSortProcessIdList(), std::vector<int32_t>{102});
  EXPECT_EQ(controller.GetSortName(), "Level[high]");
  EXPECT_EQ(CharaIds(controller.ExeSortFilter()), (std::vector<int32_t>{3001, 3003, 3002}));
  // No sort row of this place has type 5, so there is no name to build a label from.
  controller.SetSort(5);
  EXPECT_EQ(controller.GetSortName(), "");
}

TEST_F(ControllerTest, FilterStringRestoresTheSameSelectionAndResult) {
  controller.SetSort(101);
  controller.AddFilter(103);
  controller.AddFilter(105);
  const std::string stored = controller.CalcFilterToStr();
  EXPECT_EQ(stored, "103,105");
  const auto before = CharaIds(controller.ExeSortFilter());
  // Filters of one group are joined by "or": 103 lets 3001 through and 105 lets 3002 through.
  // Ascending experience then puts 10 before 30.
  EXPECT_EQ(before, (std::vector<int32_t>{3002, 3001}));
  controller.SetupProcess(1);
  controller.SetSort(101);
  // The return value counts the pieces that could not be used: 0 here, 1 for the string with
  // "oops".
  EXPECT_EQ(controller.SetFilterByStr(stored), 0);
  EXPECT_EQ(CharaIds(controller.ExeSortFilter()), before);
  // A bad piece is skipped; the good ones still filter.
  EXPECT_EQ(controller.SetFilterByStr("105,oops"), 1);
  EXPECT_EQ(CharaIds(controller.ExeSortFilter()), std::vector<int32_t>{3002});
  // An empty string is valid input and replaces the earlier 105 with no filter, so all three cards
  // return.
  EXPECT_EQ(controller.SetFilterByStr(""), 0);
  EXPECT_EQ(controller.ExeSortFilter().size(), 3u);
}

TEST_F(ControllerTest, DecisionRebuildsChainFiltersAndNameText) {
  controller.DecideAction({102}, {103, 105}, "");
  // The filters drop the card of rarity 2, and descending experience orders the other two as 30,
  // 10.
  EXPECT_EQ(decided, (std::vector<int32_t>{3001, 3002}));
  EXPECT_TRUE(controller.IsSelectAnyFilterTypeInGroup(102));
  EXPECT_FALSE(controller.IsSelectAnyFilterTypeInGroup(105));
  // An empty sort list keeps the screen's order; the name text still applies.
  controller.DecideAction({}, {}, "A");
  // The text "A" finds the card made with "a", so the name match ignores case.
  EXPECT_EQ(decided, std::vector<int32_t>{3002});
  // With no sort chosen, the main sort type is reported as 5, not 0.
  EXPECT_EQ(controller.GetMainSortType(), 5);
  EXPECT_EQ(controller.DataManager().GetNameFilterStr(), "A");
  EXPECT_TRUE(controller.IsExistFilter());
}

// Filter results per group are kept between runs. After the rarity changes from 2 to 4 the old
// result stands until group 102 is updated, so whoever changes a card must ask for that update.
TEST_F(ControllerTest, UpdatingOneGroupFollowsTheChangedCard) {
  controller.AddFilter(103);
  EXPECT_EQ(CharaIds(controller.ExeSortFilter()), std::vector<int32_t>{3001});
  cards[2]->_rarity = 4;
  EXPECT_EQ(controller.ExeSortFilter().size(), 1u);
  controller.UpdateTargetListByFilterGroupType(102);
  EXPECT_EQ(CharaIds(controller.ExeSortFilter()), (std::vector<int32_t>{3001, 3003}));
}

// One object of another kind refuses the whole list as it is set, before anything is sorted or
// filtered, even though the first object is a valid card.
TEST_F(ControllerTest, ObjectsOfAnotherKindAtACardPlaceAreRefused) {
  const SortFilter::ObjectList mixed = {cards[0], std::make_shared<std::string>("x")};
  EXPECT_THROW(controller.SetObjList(mixed), SortProcessUtility::InvalidCastError);
}

}  // namespace
