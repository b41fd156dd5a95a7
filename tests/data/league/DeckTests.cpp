// League decks: made from a user deck or from the dictionary form, slots by owner, the
// captain, and the form written into the match-start request.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "data/deck/FormationMasterData.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/user/UserData.h"
#include "foundation/common/Common.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using GameLib::FormationMasterData;
using leaguetest::LeagueTest;
using leaguetest::Read;
using OWNER = League2DeckNode::OWNER_ID_TYPE;

// The owner decides whether a slot counts the card as the user's own or as a rental; owner and man
// id together identify the card. The character id matters only where a test compares it.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t owner, int32_t man_id,
                                            int32_t chara_id = 3001) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_user_id = owner;
  card->_man_id = man_id;
  card->_chara_id = chara_id;
  return card;
}

class LeagueDecks : public LeagueTest {
 protected:
  LeagueDecks() {
    // Formation 4: slots 1-2 FW, 3-6 MF, 7-10 DF, 11 GK.
    Dict row{{"formation_id", 4}};
    for (int n = 1; n <= 11; ++n) {
      row.Set("lpos" + std::to_string(n), n <= 2 ? "FW" : n <= 6 ? "MF" : n <= 10 ? "DF" : "GK");
    }
    // EXPECT and not ASSERT, since the fatal macros return from the function and cannot be used in
    // a constructor.
    EXPECT_TRUE(FormationMasterData::SetData(leaguetest::Table({row})).ok());
  }
  // Read from the user data rather than written as a number, so ownership checks hold whatever id
  // the test setup uses.
  const int32_t me = UserData::GetUserId();
};

// Formation 4 is the one the fixture loads, so slot positions can be worked out. A member of -1 is
// an empty place; the deck id is 2 for every deck made here.
Deck2::DeckData UserDeck(std::vector<int32_t> members, std::vector<int32_t> bench) {
  Deck2::DeckData deck;
  deck._deck_id = 2;
  deck._formation_id = 4;
  deck._member_list = std::move(members);
  deck._bench_list = std::move(bench);
  return deck;
}

TEST_F(LeagueDecks, AUserDeckBecomesOwnSlotsStartersThenBench) {
  // Places 3 and 8 are empty but still become slots. That keeps a slot's index equal to its place
  // in the formation: 11 starters and 7 on the bench make 18.
  std::vector<int32_t> members = {11, 12, 13, -1, 15, 16, 17, 18, -1, 20, 21};
  const auto deck = League2DeckData::Create();
  deck->SetData_fromDeckData(me, UserDeck(members, {31, 32, 33, 34, 35, 36, 37}));
  ASSERT_EQ(deck->GetNodeList().size(), 18u);
  EXPECT_EQ(deck->GetDeckId(), 2);
  for (int32_t i = 0; i < 18; ++i) {
    const auto& node = deck->GetNodeList()[static_cast<std::size_t>(i)];
    EXPECT_EQ(node->GetDeckIndex(), i);
    EXPECT_EQ(node->_owner_id_type, OWNER::USER);
    EXPECT_EQ(node->GetOwnerId(), me);
    EXPECT_EQ(node->GetDeckData(), deck);
  }
  // The border between starters and bench: index 10 is the eleventh starter, index 11 the first on
  // the bench.
  EXPECT_TRUE(deck->GetNodeList()[10]->IsMember());
  EXPECT_TRUE(deck->GetNodeList()[11]->IsBench());
  EXPECT_EQ(deck->GetFreeNode(), deck->GetNodeList()[3]) << "the first empty slot";
  // Slot indexes start at 0 and formation columns at 1, so slot 0 takes "lpos1" and slot 10 takes
  // "lpos11". The bench has no column and gives NONE.
  EXPECT_EQ(deck->GetNodeList()[0]->GetCalcFormationPosition(), StdChara::POSITION::FW);
  EXPECT_EQ(deck->GetNodeList()[10]->GetCalcFormationPosition(), StdChara::POSITION::GK);
  EXPECT_EQ(deck->GetNodeList()[11]->GetCalcFormationPosition(), StdChara::POSITION::NONE);

  // Both decks carry deck id 2 from UserDeck, so the member tells them apart: member 2 sits under
  // table key 1 and has to come first although it is listed second.
  const auto list = League2DeckData::CreateList_fromDeckDataDictionary(
      me, Deck2::DeckTable{{3, UserDeck({1}, {})}, {1, UserDeck({2}, {})}});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetNodeList()[0]->GetCharaManId(), 2) << "ascending deck id";
}

TEST_F(LeagueDecks, OwnerKindsOfCardsPutIntoFreeSlots) {
  const auto deck = League2DeckData::Create();
  // Three empty slots. Each card added below takes the first one still free, so the nodes fill in
  // the order of the calls.
  deck->SetData_fromDeckData(me, UserDeck({-1, -1, -1}, {}));
  League2UserInfoData npc;
  npc._owner_type = League2UserInfoData::OWNER_TYPE::NPC;
  // Its owner type is left at the default, which gives RENTAL_USER for a card of someone else.
  League2UserInfoData user;
  deck->AddNode_fromCharaDataEx(me, nullptr, Card(me, 5));
  deck->AddNode_fromCharaDataEx(me, &npc, Card(900, 6));
  deck->AddNode_fromCharaDataEx(me, &user, Card(901, 7));
  deck->AddNode_fromCharaDataEx(me, nullptr, Card(me, 8));  // no slot free: nothing
  const auto& nodes = deck->GetNodeList();
  // The card's owner is compared with the user first: the own card needs no user info. For the
  // cards of 900 and 901 the info passed along decides which kind of rental they are.
  EXPECT_EQ(nodes[0]->_owner_id_type, OWNER::USER);
  EXPECT_EQ(nodes[1]->_owner_id_type, OWNER::RENTAL_NPC);
  EXPECT_EQ(nodes[2]->_owner_id_type, OWNER::RENTAL_USER);
  EXPECT_TRUE(nodes[1]->IsRental());
  EXPECT_EQ(nodes[1]->GetGlobalManId(), "900-6");
  EXPECT_EQ(deck->GetFreeNode(), nullptr);
}

TEST_F(LeagueDecks, TheRandomCaptainIsAnOwnStarter) {
  const auto deck = League2DeckData::Create();
  // Eleven empty starters put the two bench members, 40 and 41, at indexes 11 and 12.
  std::vector<int32_t> members(11, -1);
  deck->SetData_fromDeckData(me, UserDeck(members, {40, 41}));
  // Slot 0 holds the one own starter, slot 1 a rental one; the bench is own.
  deck->GetNodeList()[0]->SetData_fromCharaDataEx(me, nullptr, Card(me, 30));
  deck->GetNodeList()[1]->SetData_fromCharaDataEx(me, nullptr, Card(902, 31));
  // The bench slots know only man ids so far and need their cards before one can be made captain.
  // An empty slot's -1 lies below 30 and gets no card.
  deck->ResolveCharaDataEx_usingICharaGetter(
      nullptr, [&](int32_t man_id) { return man_id >= 30 ? Card(me, man_id) : nullptr; });
  // A bench card starts as captain, so the loop can show that choosing a new captain takes the
  // mark from the old one.
  deck->GetNodeList()[12]->SetCaptain(1);
  // The choice is random, so one draw could be right by luck. Only slot 0 is both own and a
  // starter, which makes each of the twenty draws predictable.
  for (int i = 0; i < 20; ++i) {
    const auto captain = deck->CreateRandomCaptain();
    ASSERT_EQ(captain, deck->GetNodeList()[0]);
    EXPECT_EQ(deck->GetCaptainNode(), captain);
    EXPECT_EQ(deck->GetNodeList()[12]->GetCharaDataEx()->_captain, 0) << "the old one cleared";
  }
  // Without an own starter there is nobody to choose: no captain, and none is returned.
  deck->GetNodeList()[0]->_chara_man_id = League2DeckNode::EMPTY_MAN_ID;
  // The captain mark sits on the card, so the card has to leave the slot together with the id.
  // Otherwise the captain of the last draw would still be there.
  deck->GetNodeList()[0]->SetCharaDataEx(nullptr);
  EXPECT_EQ(deck->CreateRandomCaptain(), nullptr);
  EXPECT_EQ(deck->GetCaptainNode(), nullptr);
}

TEST_F(LeagueDecks, ACloneHasItsOwnSlotsAndSharesTheCards) {
  const auto deck = League2DeckData::Create();
  deck->SetData_fromDeckData(me, UserDeck({1, 2}, {}));
  // The cards are put in before the copy is made, so both decks hold the same card objects.
  deck->ResolveCharaDataEx_usingICharaGetter(nullptr,
                                             [&](int32_t man_id) { return Card(me, man_id); });
  const auto copy = deck->Clone();
  ASSERT_EQ(copy->GetNodeList().size(), 2u);
  EXPECT_NE(copy->GetNodeList()[0], deck->GetNodeList()[0]);
  // The copied slots point back to the copy. A link left on the original would make them ask the
  // wrong deck.
  EXPECT_EQ(copy->GetNodeList()[0]->GetDeckData(), copy);
  copy->GetNodeList()[1]->SetCaptain(1);
  EXPECT_EQ(deck->GetCaptainNode(), deck->GetNodeList()[1]) << "the captain lives on the card";
}

TEST_F(LeagueDecks, TheRequestFormAndTheOpponentsDeck) {
  const auto deck = League2DeckData::Create();
  deck->SetData_fromDeckData(me, UserDeck({7, -1}, {}));
  // Fills the empty second slot with another owner's card. In the text below this slot keeps the
  // user's id as "user_id", while "owner_user_id" becomes 902 and the owner kind 1.
  deck->GetNodeList()[1]->SetData_fromCharaDataEx(me, nullptr, Card(902, 9));
  const std::string me_text = std::to_string(me);
  // Compared as text, so the order of the keys and numbers written without quotes are part of the
  // expectation.
  EXPECT_EQ(Common::ConvertObjectToJsonStr(Value(deck->CreateDictionary())),
            R"({"deck_id":2,"node_list":[{"deck_index":0,"user_id":)" + me_text +
                R"(,"chara_man_id":7,"owner_user_id":)" + me_text +
                R"(,"owner_id_type":0},{"deck_index":1,"user_id":)" + me_text +
                R"(,"chara_man_id":9,"owner_user_id":902,"owner_id_type":1}]})");

  // The opponent's line-up: slots numbered by their place, as a list or keyed by position.
  const Dict slot5{{"deck_index", 5},
                   {"user_id", 2001},
                   {"chara_man_id", 501},
                   {"owner_user_id", 2001},
                   {"owner_id_type", 2}};
  // Numbers may come as text here, and the owner's columns may be missing.
  const Dict slot3{{"deck_index", "3"}, {"chara_man_id", "502"}};
  const Dict slot1{{"deck_index", 1}, {"chara_man_id", 503}};
  for (const Value& slots : {Value(List{Value(slot5), Value(slot3), Value(slot1)}),
                             Value(Dict{{"0", slot5}, {"1", slot3}, {"2", slot1}})}) {
    const auto opponent = League2DeckData::Create();
    ASSERT_TRUE(Read(*opponent, &League2DeckData::SetData_fromMetaObj,
                     Dict{{"formation_id", 4}, {"deck_id", 9}, {"node_list", slots}})
                    .ok());
    ASSERT_EQ(opponent->GetNodeList().size(), 3u);
    EXPECT_EQ(opponent->GetDeckId(), 1) << "\"deck_id\" is not read";
    EXPECT_EQ(opponent->GetFormationData()->GetFormationId(), 4);
    // The rows said 5, 3 and 1 but are renumbered 0, 1 and 2 by place. They are not sorted by the
    // given index either: slot 0 keeps man 501, where sorting would have put 503.
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(opponent->GetNodeList()[static_cast<std::size_t>(i)]->GetDeckIndex(), i);
    }
    EXPECT_EQ(opponent->GetNodeList()[0]->GetCharaManId(), 501);
    EXPECT_EQ(opponent->GetNodeList()[0]->_owner_id_type, OWNER::NPC);
  }
  // Unlike the numbers inside a slot, "formation_id" is refused as text. A bad man id, a slot that
  // is no dictionary and a node list that is plain text fail as well, and the deck is left without
  // slots.
  for (const Dict& bad :
       {Dict{{"formation_id", "4"}}, Dict{{"node_list", List{Value(Dict{{"chara_man_id", "x"}})}}},
        Dict{{"node_list", List{Value(3)}}}, Dict{{"node_list", "none"}}}) {
    const auto opponent = League2DeckData::Create();
    EXPECT_FALSE(Read(*opponent, &League2DeckData::SetData_fromMetaObj, bad).ok());
    EXPECT_TRUE(opponent->GetNodeList().empty());
  }
}

TEST_F(LeagueDecks, AGetterResolvesOtherOwnersCards) {
  struct Getter : ICharaGetter {
    // Answers for owner 2001 only, with character 3002 instead of Card's usual 3001, so the id
    // seen below must have come through this getter.
    std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx(int32_t owner, int32_t man_id) override {
      return owner == 2001 ? Card(owner, man_id, 3002) : nullptr;
    }
  } getter;
  const auto deck = League2DeckData::Create();
  ASSERT_TRUE(
      Read(*deck, &League2DeckData::SetData_fromMetaObj,
           Dict{{"node_list", List{Value(Dict{{"owner_user_id", 2001}, {"chara_man_id", 5}}),
                                   Value(Dict{{"owner_user_id", 7}, {"chara_man_id", 6}})}}})
          .ok());
  // The function used for the user's own cards in the tests above is null here, so the getter
  // alone supplies cards.
  deck->ResolveCharaDataEx_usingICharaGetter(&getter, nullptr);
  EXPECT_EQ(deck->GetNodeList()[0]->GetCharaId(), 3002);
  // A slot whose card was not found stays usable: it gives character id -1 and answers no to
  // questions about the card's state.
  EXPECT_EQ(deck->GetNodeList()[1]->GetCharaId(), -1);
  EXPECT_FALSE(deck->GetNodeList()[1]->IsInjury()) << "no card, no injury";
  EXPECT_FALSE(deck->GetNodeList()[0]->IsCaptain());
}

}  // namespace
