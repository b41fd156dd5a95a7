// The player's cards and decks in the game manager, the owner-level and club build release
// queries, and the small stores of the boot data.

#include <gtest/gtest.h>

#include <memory>

#include "core/game/GameMgr.h"
#include "core/masters/UserGrowTable.h"
#include "core/stores/ManageBuildReleaseData.h"
#include "data/chara/CharaDataEx.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;
using GameLib::GameMgr;

// Builds a card with just the fields these tests query. The house is -1 unless a test places the
// card in one.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id, int32_t chara_id, int32_t favorite,
                                            int32_t house = -1) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = man_id;
  card->_chara_id = chara_id;
  card->_favorite = favorite;
  card->_house_id = house;
  return card;
}

// Turns JSON text into the block form the setters take. Text that is no JSON object is reported as
// a failure and gives an empty Dict, so the caller still has a value to work with.
Dict Rows(const std::string& json) {
  auto value = Json::Parse(json);
  EXPECT_TRUE(value && value->IsDict()) << json;
  return value && value->IsDict() ? *value->TryGetDict() : Dict();
}

class Cards : public CoreTest {
 protected:
  // Cards are keyed by _man_id, so a repeated id would keep the last card given. The map is moved
  // into the manager, but the cards are shared pointers.
  void Own(std::initializer_list<std::shared_ptr<StdChara::CharaDataEx>> cards) {
    GameMgr::CharaDataMap map;
    for (const auto& card : cards) map[card->_man_id] = card;
    Mgr()->SetCharaDataArray(std::move(map));
  }
};

TEST_F(Cards, FavouritePicks) {
  // A fixed seed makes the draws repeat from run to run, so the counts below cannot fail by
  // chance.
  Common::SetRandSeed(7);
  Own({Card(1, 10, 0), Card(2, 20, 2), Card(3, 30, 2)});
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Mgr()->GetCharaData_fromFavoriteDesc()->_favorite, 2) << "highest level only";
  }
  // Leaving out character 30 removes card 3, so card 1 with weight 10 competes with card 2 with
  // weight 60. Card 2 should win about 700 * 60 / 70 = 600 times; the limits of 520 and 680 leave
  // 80 on either side.
  Own({Card(1, 10, 1), Card(2, 20, 3), Card(3, 30, 3)});
  int favourite3 = 0;
  for (int i = 0; i < 700; ++i) {
    const auto card = Mgr()->GetCharaData_fromFavoriteDesc(30);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->_chara_id, 30) << "the heroine shown now is left out";
    favourite3 += card->_favorite == 3;
  }
  EXPECT_GT(favourite3, 520) << "weight 60 against 10";
  EXPECT_LT(favourite3, 680);
  // Without character 30 only card 2 is left, and its level of 0 does not make it a favourite. The
  // pick then falls back to any card instead of returning null.
  Own({Card(1, 30, 3), Card(2, 20, 0)});
  EXPECT_NE(Mgr()->GetCharaData_fromFavoriteDesc(30), nullptr)
      << "nothing left after leaving out: any card";
}

TEST_F(Cards, DecksPositionsHousesAndUpdates) {
  Own({Card(5, 50, 0, 2), Card(6, 60, 0, 2), Card(7, 70, 0)});
  Deck2::DeckData two;
  two._deck_id = 2;
  // Card 5 is a member of deck 2 and sits on the bench of deck 4, so one card covers both kinds of
  // place.
  two._member_list = std::vector<int32_t>{1, 2, 5};
  two._bench_list = std::vector<int32_t>{};
  Deck2::DeckData four;
  four._deck_id = 4;
  four._member_list = std::vector<int32_t>{};
  four._bench_list = std::vector<int32_t>{9, 5};
  Mgr()->SetDeckData(2, two);
  Mgr()->SetDeckData(4, four);
  // The result maps deck ids to positions. The bench has no position of its own and is reported as
  // -1, so presence in the map, not the value, tells whether a deck uses the card.
  const auto positions = Mgr()->GetSettingDeckId_PositionList(5);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions.at(4), -1) << "bench";
  EXPECT_EQ(Mgr()->GetSettingDeckIdList(5), (std::vector<int32_t>{2, 4}));
  EXPECT_FALSE(Mgr()->IsInDeck(7));
  EXPECT_EQ(Mgr()->GetHouseCharaNum(2), 2);
  EXPECT_EQ(Mgr()->GetHouseCharaNum(3), 0);

  Mgr()->UpdateCharaData(Card(99, 1, 0));
  EXPECT_EQ(Mgr()->GetCharaData(99), nullptr) << "an unknown card is not added";
  // The update finds its card by _man_id: 6 is owned, so its character changes from 60 to 61,
  // while 99 above had nothing to replace.
  Mgr()->UpdateCharaData(Card(6, 61, 0));
  EXPECT_EQ(Mgr()->GetCharaData(6)->_chara_id, 61);
  EXPECT_EQ(Mgr()->GetCharaDataArray().begin()->first, 5) << "a replaced card keeps its place";

  // The captaincy is handed over from a current captain, so the call fails while no card carries
  // the flag.
  EXPECT_FALSE(Mgr()->SetCharaData_Captain(6)) << "no captain yet";
  // The returned pointer refers to the manager's own card, so setting the flag here is enough to
  // give it a captain.
  Mgr()->GetCharaData(5)->_captain = 1;
  EXPECT_TRUE(Mgr()->SetCharaData_Captain(6));
  EXPECT_EQ(Mgr()->GetCharaData_fromCaptain()->_man_id, 6);
}

TEST_F(Cards, ADamagedCardChangesNoCard) {
  Own({Card(5, 50, 0)});
  const Dict cards = Rows(R"({"1":{"_":"1,2,3"}})");
  // The refusal must come before the stored cards are touched: card 5 is still there afterwards.
  EXPECT_FALSE(Mgr()->SetCharaData(&cards));
  EXPECT_EQ(Mgr()->GetCharaDataArray().size(), 1u);
}

TEST_F(CoreTest, OwnerLevelsByExperienceFollowTheirTwoRules) {
  ASSERT_TRUE(GameLib::UserGrowTable::SetUserGrowData(
      Rows(R"({"a":{"lv":1,"exp":0},"b":{"lv":2,"exp":100},"c":{"lv":3,"exp":250}})")));
  // The levels start at 0, 100 and 250. For 99 the last level reached is 1, while the first level
  // asking for at least 99 is 2. At exactly 100 both rules meet on level 2. 1000 lies beyond the
  // table, so the second rule falls back to the last level, 3.
  const std::vector<std::tuple<int64_t, int32_t, int32_t>> cases = {
      // exp, last reached (M), first at or above
      {99, 1, 2},
      {100, 2, 2},
      {1000, 3, 3},
  };
  for (const auto& [exp, reached, above] : cases) {
    EXPECT_EQ(GameMgr::GetUserGrowDataM_fromExp(exp)->_lv, reached) << exp;
    EXPECT_EQ(GameMgr::GetUserGrowData_fromExp(exp)._lv, above) << exp;
  }
  // -1 lies below even the first level's 0, so no level is reached and there is no row.
  EXPECT_FALSE(GameMgr::GetUserGrowDataM_fromExp(-1));
  // A missing level gives an empty row here, not a null, so callers test IsEmpty().
  EXPECT_TRUE(GameMgr::GetUserGrowData2(9).IsEmpty());
  auto copy = GameMgr::GetUserGrowData();
  copy[1]._exp = 5;
  EXPECT_EQ(GameMgr::GetUserGrowData2(1)._exp, 0) << "callers get copies";
}

TEST_F(CoreTest, ClubBuildReleaseTakesTheHighestOpenLevel) {
  ASSERT_TRUE(GameLib::ManageBuildReleaseData::SetManageBuildReleaseData(
      Rows(R"({"1":{"man_id":1,"open_type":2,"open_release_lv":1,"company_lv":1},)"
           R"("2":{"man_id":2,"open_type":2,"open_release_lv":3,"company_lv":5}})")));
  // Company level 4 meets the first row's 1 but not the second row's 5, so type 2 is open up to
  // level 1. At 5 both rows qualify and the higher release level, 3, wins.
  EXPECT_EQ(GameMgr::GetManageBuildReleaseData(4, 9, 9), (std::map<int32_t, int32_t>{{2, 1}}));
  EXPECT_EQ(GameMgr::GetManageBuildReleaseData(5, 9, 9), (std::map<int32_t, int32_t>{{2, 3}}));
  // With a single argument the call looks up one row by its man_id; the table holds 1 and 2 only.
  EXPECT_FALSE(GameMgr::GetManageBuildReleaseData(3));
  EXPECT_FALSE(GameLib::ManageBuildReleaseData::SetManageBuildReleaseData(
      Rows(R"({"1":{"man_id":"one"}})")));
  EXPECT_TRUE(GameMgr::GetManageBuildReleaseData(2)) << "a damaged file keeps the table";
}

TEST_F(CoreTest, HousesAndTutorials) {
  // Numbers may arrive as text or as JSON numbers; the first row uses one form and the second the
  // other.
  const Dict houses = Rows(R"({"0":{"lv":"3","add":"1"},"1":{"lv":5,"add":2}})");
  ASSERT_TRUE(Mgr()->SetAddHouseData(&houses));
  // Each row adds its level "add" times: once 3 and twice 5. The argument keeps only levels above
  // it, so 3 itself drops out.
  EXPECT_EQ(Mgr()->GetAddHouseData(3), (std::vector<int32_t>{5, 5}));
  EXPECT_EQ(Mgr()->GetAddHouseData(), (std::vector<int32_t>{3, 5, 5}));
  const Dict none;
  ASSERT_TRUE(Mgr()->SetAddHouseData(&none));
  EXPECT_TRUE(Mgr()->GetAddHouseDataArray().empty()) << "present but empty empties";

  Mgr()->SetTutorialSceneData(28, 3);
  // The first call added an entry. Clearing the flag here makes the check below answer for the
  // second call alone.
  Mgr()->ClearTutorialFlag();
  Mgr()->SetTutorialSceneData(28, 5);
  EXPECT_EQ(Mgr()->GetTutorialSceneNum("ownerroom"), 3);
  EXPECT_FALSE(Mgr()->IsUpdateTutorialFlag()) << "an existing entry stays";
  // Unlike SetTutorialSceneData, this call overwrites the stored 3 and raises the update flag.
  Mgr()->SetTutorialSceneNum("ownerroom", 5);
  EXPECT_EQ(Mgr()->GetTutorialSceneNum("ownerroom"), 5);
  EXPECT_TRUE(Mgr()->IsUpdateTutorialFlag());
  // -1 stands for a scene without an entry, which keeps it apart from a stored number.
  EXPECT_EQ(Mgr()->GetTutorialSceneNum("title"), -1);
}

TEST_F(CoreTest, AStoryCountsAsReadOnlyWithANonZeroReadFlag) {
  // The flag comes as the text "1", as the number 0 and not at all; a missing flag counts as
  // unread and does not spoil the record.
  const Dict records = Rows(R"({"0":{"adv_id":"a","read_flg":"1","select_state":5},)"
                            R"("1":{"adv_id":"b","read_flg":0},"2":{"adv_id":"c"}})");
  ASSERT_TRUE(Mgr()->SetScenarioUserInfoData(&records));
  ASSERT_NE(Mgr()->GetScenarioUserInfoData("a"), nullptr);
  EXPECT_TRUE(Mgr()->GetScenarioUserInfoData("a")->IsRead());
  EXPECT_EQ(Mgr()->GetScenarioUserInfoData("a")->_select_state, 5);
  for (const char* unread : {"b", "c"}) {
    ASSERT_NE(Mgr()->GetScenarioUserInfoData(unread), nullptr) << unread;
    EXPECT_FALSE(Mgr()->GetScenarioUserInfoData(unread)->IsRead()) << unread;
  }
  // An id without a record gives null, whereas an unread story has a record, so callers must
  // handle the two separately.
  EXPECT_EQ(Mgr()->GetScenarioUserInfoData("e"), nullptr);

  // A later block replaces records by id and keeps the others.
  const Dict later = Rows(R"({"0":{"adv_id":"b","read_flg":1}})");
  ASSERT_TRUE(Mgr()->SetScenarioUserInfoData(&later));
  EXPECT_TRUE(Mgr()->GetScenarioUserInfoData("b")->IsRead());
  EXPECT_TRUE(Mgr()->GetScenarioUserInfoData("a")->IsRead());

  // A block with a record that does not read is refused whole: nothing of it is stored.
  for (const char* bad :
       {R"({"0":{"adv_id":"f","read_flg":1},"1":{"adv_id":"d","read_flg":"yes"}})",
        R"({"0":{"adv_id":"f","read_flg":1},"1":{"read_flg":1}})",
        R"({"0":{"adv_id":"f","read_flg":1},"1":"text"})"}) {
    // Each block starts with the sound record "f" and breaks in its second: a flag that is no
    // number, a missing id, or text in place of a record. Storing records while reading would
    // leave "f" behind, so the block has to be read completely first.
    const Dict block = Rows(bad);
    EXPECT_FALSE(Mgr()->SetScenarioUserInfoData(&block)) << bad;
    EXPECT_EQ(Mgr()->GetScenarioUserInfoData("f"), nullptr) << bad;
  }
  // The refused blocks have not disturbed the records stored before them.
  EXPECT_TRUE(Mgr()->GetScenarioUserInfoData("b")->IsRead());
}

}  // namespace
