/*
 * Checks how decks, the deck table, formation unlock rows and the team edit answer are read from
 * server-style data. Most deck tests turn a record into a DeckData and look at its lists, or load
 * several records into a DeckTable and then fill the gaps. Readers report trouble through a
 * ReadStatus, so a test has to look at the status as well as the values. The deck count, the
 * version flag and the published unlock rows are global, and the tests that change them rely on a
 * reset afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "data/deck/FormationReleaseData.h"
#include "data/deck/TeamEditData.h"
#include "data/master/MasterTables.h"
#include "foundation/common/CommonConfig.h"

namespace {

using Deck2::DeckData;

// The compact form has 21 items in a fixed order: deck id 2, eleven members 101 to 111, seven
// bench cards 201 to 207, open flag 1 and formation id 5.
constexpr const char* kRecord =
    "2,101,102,103,104,105,106,107,108,109,110,111,201,202,203,204,205,206,207,1,5";

// For records that should be good: a read error is reported with its text, but the deck is still
// returned and the test goes on.
DeckData ReadDeck(const Dict& record) {
  ReadStatus status;
  DeckData deck(record, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return deck;
}

// The single key "_" is what marks a record as compact comma text instead of named members.
Dict Compact(const std::string& text) {
  return Dict{{"_", Value(text)}};
}

// Builds a run of consecutive ids: Ids(101, 3) gives 101, 102, 103.
std::vector<int32_t> Ids(int32_t first, int32_t count) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

class Decks : public ::testing::Test {
 protected:
  // The deck count and the version flag are global; a test that left the flag off or the count at
  // 8 would change the results of the ones after it.
  void TearDown() override {
    Deck2::ResetMaxDeckNum();
    CommonConfig::IS_VER6_MODE = true;
  }
};

TEST_F(Decks, CompactRecord) {
  const DeckData deck = ReadDeck(Compact(kRecord));
  EXPECT_EQ(deck._deck_id, 2);
  EXPECT_EQ(deck._member_list, Ids(101, 11));
  EXPECT_EQ(deck._bench_list, Ids(201, 7));
  EXPECT_EQ(deck._open_flg, 1);
  EXPECT_EQ(deck._formation_id, 5);
  EXPECT_EQ(deck._selectMemberIndex, -1);
  EXPECT_FALSE(deck._isBench);
  // Reading a record gives only the formation id; the formation itself stays null until
  // SetFormationData is called.
  EXPECT_EQ(deck.GetFormationData(), nullptr);

  const std::vector<int32_t> all = deck.CreateAllMemberCharaManIdList();
  // Stops here on a short list, since the next line reaches eleven entries into it.
  ASSERT_EQ(all.size(), 18u);
  EXPECT_EQ(std::vector<int32_t>(all.begin(), all.begin() + 11), Ids(101, 11));
  EXPECT_EQ(all.back(), 207);
}

TEST_F(Decks, CardsOfTheDeckInSlotOrder) {
  const DeckData deck = ReadDeck(Compact(kRecord));
  std::vector<int32_t> asked;
  // The loader is asked once per slot, members first and then the bench. A card it cannot supply
  // stays in the result as null, so positions still match the slots: 105 is index 4, and the last
  // bench card 207 is index 17.
  const auto cards = deck.CreateCharaDataExAllList([&asked](int32_t man_id) {
    asked.push_back(man_id);
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = man_id;
    return man_id == 105 ? nullptr : card;
  });
  EXPECT_EQ(asked, deck.CreateAllMemberCharaManIdList());
  ASSERT_EQ(cards.size(), 18u);
  EXPECT_EQ(cards[0]->_man_id, 101);
  EXPECT_EQ(cards[4], nullptr);
  EXPECT_EQ(cards[17]->_man_id, 207);
}

TEST_F(Decks, DictionaryFormTakesTheListsAsTheyCome) {
  // The named form has no fixed lengths: three members and one bench card make four ids in all.
  // Numbers may arrive as text, and lists may arrive as dictionaries whose keys are ignored.
  const Dict record{
      {"deck_id", Value("3")},
      {"member_list", Value(Dict{{"a", Value("7")}, {"b", Value(8)}, {"c", Value(9)}})},
      {"bench_list", Value(List{Value(20)})},
      {"formation_id", Value(4)},
      {"open_flg", Value("0")}};
  const DeckData deck = ReadDeck(record);
  EXPECT_EQ(deck._deck_id, 3);
  EXPECT_EQ(deck._member_list, (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(deck._bench_list, (std::vector<int32_t>{20}));
  EXPECT_EQ(deck._formation_id, 4);
  EXPECT_EQ(deck.CreateAllMemberCharaManIdList().size(), 4u);

  const DeckData empty;
  // A deck that was never read has no member list at all, which differs from an empty one, yet
  // collecting its ids still works.
  EXPECT_FALSE(empty._member_list.has_value());
  EXPECT_TRUE(empty.CreateAllMemberCharaManIdList().empty());
}

TEST_F(Decks, DamagedRecordsAreRefused) {
  const Dict full{{"deck_id", Value(3)},
                  {"member_list", Value(List{Value(1)})},
                  {"bench_list", Value(List{Value(2)})},
                  {"formation_id", Value(4)},
                  {"open_flg", Value(0)}};
  std::vector<Dict> damaged = {
      Compact("2,101,102"),
      Compact(std::string(kRecord).substr(0, std::string(kRecord).rfind(','))),  // 20 items
      Compact("2,101,102,103,104,105,106,107,108,109,110,111,201,202,203,204,205,206,207,1,x"),
      Compact("2,101,,103,104,105,106,107,108,109,110,111,201,202,203,204,205,206,207,1,5"),
      Compact(""),
      Dict{},
  };
  // Every one of the five named members is required, so removing any single one must fail the
  // read.
  for (const char* key : {"deck_id", "member_list", "bench_list", "formation_id", "open_flg"}) {
    Dict record = full;
    record.Erase(key);
    damaged.push_back(record);
  }
  Dict bad_id = full;
  bad_id.Set("member_list", Value(List{Value("card")}));
  damaged.push_back(bad_id);
  for (const Dict& record : damaged) {
    ReadStatus status;
    const DeckData deck(record, status);
    EXPECT_FALSE(status.ok()) << record.size();
  }
}

// Changing the clone's lists must not reach the original: its first member stays 101 and its bench
// stays at seven. The formation is compared by pointer, so both decks hold the same object.
TEST_F(Decks, CloneHasItsOwnListsAndSharesTheFormation) {
  DeckData deck = ReadDeck(Compact(kRecord));
  deck.SetFormationData(std::make_shared<const GameLib::FormationMasterData::NODE>());
  DeckData clone = deck.Clone();
  (*clone._member_list)[0] = 999;
  clone._bench_list->push_back(998);
  EXPECT_EQ((*deck._member_list)[0], 101);
  EXPECT_EQ(deck._bench_list->size(), 7u);
  EXPECT_EQ(clone.GetFormationData(), deck.GetFormationData());
}

TEST_F(Decks, TableReadStopsAtTheFirstBadDeckAndKeepsTheOthers) {
  Deck2::DeckTable table;
  // The rows are taken in the order written. Decks 2 and 1 are stored, row z fails, and row w is
  // not reached, so deck 4 is absent and the table holds two decks.
  Dict decks{{"x", Value(Compact(kRecord))},
             {"y", Value(Compact("1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,0,1"))},
             {"z", Value(Compact("7,1"))},
             {"w", Value(Compact("4,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,0,1"))}};
  const ReadStatus status = Deck2::SetDeckData(table, decks);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.error().find("row z"), std::string::npos) << status.error();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_TRUE(table.contains(1));
  EXPECT_TRUE(table.contains(2));

  ASSERT_TRUE(Deck2::SetDeckData(table, Dict{{"a", Value(Compact(kRecord))}}).ok());
  EXPECT_EQ(table.size(), 2u) << "an equal id replaces";
}

// The count starts at 6. Applying the install data with the flag off leaves 6, and applying it
// with the flag on gives 8.
TEST_F(Decks, DeckCountSwitchesOnceTheInstallDataArrives) {
  EXPECT_EQ(Deck2::MAX_DECK_NUM(), 6);
  CommonConfig::IS_VER6_MODE = false;
  Deck2::ApplyInstallDeckNum();
  EXPECT_EQ(Deck2::MAX_DECK_NUM(), 6);
  CommonConfig::IS_VER6_MODE = true;
  Deck2::ApplyInstallDeckNum();
  EXPECT_EQ(Deck2::MAX_DECK_NUM(), 8);
}

TEST_F(Decks, MissingDecksBecomeClonesOfDeckOne) {
  for (const bool installed : {false, true}) {
    Deck2::ResetMaxDeckNum();
    if (installed) Deck2::ApplyInstallDeckNum();
    Deck2::DeckTable table;
    const std::string deck1 = "1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,0,9";
    const std::string deck3 = "3,31,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,0,2";
    ASSERT_TRUE(
        Deck2::SetDeckData(table, Dict{{"0", Value(Compact(deck1))}, {"1", Value(Compact(deck3))}})
            .ok());
    // Decks 1 and 3 are present, so the gaps 2, 4, 5 and 6, and also 7 and 8 once installed, are
    // filled from deck 1. A copy takes its own deck id but keeps formation 9 and first member 1,
    // while deck 3 is left as it was.
    ASSERT_TRUE(Deck2::FillMissingDecks(table));
    ASSERT_EQ(static_cast<int32_t>(table.size()), installed ? 8 : 6);
    for (const auto& [deck_id, deck] : table) {
      EXPECT_EQ(deck._deck_id, deck_id);
      EXPECT_EQ((*deck._member_list)[0], deck_id == 3 ? 31 : 1) << deck_id;
      EXPECT_EQ(deck._formation_id, deck_id == 3 ? 2 : 9) << deck_id;
    }
    (*table.at(2)._member_list)[0] = 77;
    EXPECT_EQ((*table.at(1)._member_list)[0], 1) << "clones do not share their lists";
  }
  // Without deck 1 there is nothing to copy, so the call fails and leaves the table empty.
  Deck2::DeckTable without_first;
  EXPECT_FALSE(Deck2::FillMissingDecks(without_first));
  EXPECT_TRUE(without_first.empty());
}

TEST_F(Decks, FormationUnlockRows) {
  const Dict rows{{"0", Value(Dict{{"formation_id", Value(3)}, {"owner_lv", Value(1)}})},
                  {"1", Value(Dict{{"formation_id", Value(5)}, {"owner_lv", Value(10)}})},
                  {"2", Value(Dict{{"formation_id", Value(3)}, {"owner_lv", Value(4)}})}};
  // Formation 3 appears twice and the later row wins, which gives two rows and owner level 4. A
  // null table counts as success and changes nothing.
  ASSERT_TRUE(Deck2::FormationReleaseData::SetFormationReleaseData(&rows).ok());
  EXPECT_TRUE(Deck2::FormationReleaseData::SetFormationReleaseData(nullptr).ok());
  EXPECT_EQ(Deck2::FormationReleaseData::GetFormationReleaseDataAry()->size(), 2u);
  EXPECT_EQ(Deck2::FormationReleaseData::GetFormationReleaseData(3)->_owner_lv, 4);
  EXPECT_EQ(Deck2::FormationReleaseData::GetFormationReleaseData(4), nullptr);

  // The text "7" is refused as a formation id, and the rows published before stay in place.
  const Dict damaged{{"0", Value(Dict{{"formation_id", Value("7")}})}};
  EXPECT_FALSE(Deck2::FormationReleaseData::SetFormationReleaseData(&damaged).ok());
  EXPECT_EQ(Deck2::FormationReleaseData::GetFormationReleaseDataAry()->size(), 2u);
  GameLib::MasterTables::Instance().Clear();
  EXPECT_TRUE(Deck2::FormationReleaseData::GetFormationReleaseDataAry()->empty());
}

TEST_F(Decks, FormationUnlockRow) {
  ReadStatus status;
  const Deck2::FormationReleaseData row(
      Dict{{"formation_id", Value(12)}, {"owner_lv", Value(30)}, {"sort", Value(2)}}, status);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(row._formation_id, 12);
  EXPECT_EQ(row._owner_lv, 30);
  EXPECT_EQ(row._sort, 2);
  // Absent members are no error and read as 0. One status serves all three rows, so the row that
  // must fail comes last.
  const Deck2::FormationReleaseData partial(Dict{{"formation_id", Value(3)}}, status);
  EXPECT_EQ(partial._owner_lv, 0);
  EXPECT_TRUE(status.ok());
  const Deck2::FormationReleaseData text(Dict{{"owner_lv", Value("30")}}, status);
  EXPECT_FALSE(status.ok()) << "a text is not an integer value";
}

TEST(TeamEdit, UnlockedFormations) {
  GameLib::TeamEditData data;
  ASSERT_TRUE(data.SetResponseStr("0\t3,7,12"));
  EXPECT_EQ(data._releaseFormationIdList, (std::vector<int32_t>{3, 7, 12}));
  EXPECT_TRUE(data.IsValid());
  // No tab, an empty answer, an empty item, a letter and a trailing comma are all refused. A
  // refused answer leaves the three earlier ids untouched, and Build returns null for it.
  for (const char* damaged : {"3,7,12", "", "0\t3,,7", "0\t3,x", "0\t3,7,"}) {
    EXPECT_FALSE(data.SetResponseStr(damaged)) << damaged;
    EXPECT_EQ(data._releaseFormationIdList.size(), 3u) << damaged;
    EXPECT_EQ(GameLib::TeamEditData::Build(Value(damaged)), nullptr) << damaged;
  }
  // An empty second piece is valid and means no formations, so it clears the list.
  ASSERT_TRUE(data.SetResponseStr("0\t"));
  EXPECT_TRUE(data._releaseFormationIdList.empty());
  // Only the second tab-separated piece matters: the "x" before it and the text after it are
  // ignored.
  const auto built = std::dynamic_pointer_cast<GameLib::TeamEditData>(
      GameLib::TeamEditData::Build(Value("x\t5\tmore")));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->_releaseFormationIdList, (std::vector<int32_t>{5}));
}

}  // namespace
