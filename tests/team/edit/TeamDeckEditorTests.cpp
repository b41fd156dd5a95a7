// The deck edit operations on the working copies: sequences of edits, undos and redos as
// tables (the deck and the board must agree after each step), formation change, deck copy,
// auto edit on the selected deck, release from a job and a deck the user does not hold.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "team/edit/deck/TeamDeckEditor.h"
#include "tests/team/edit/EditFixture.h"

namespace {

using edittest::CardSpec;
using edittest::MakeDeck;
using Team::POSITION_TYPE;
using Team::TeamDeckEditor;

std::string Text(const std::optional<std::vector<int32_t>>& list) {
  std::string text;
  for (size_t i = 0; list && i < list->size(); ++i)
    text += (i ? "," : "") + std::to_string((*list)[i]);
  return text;
}

class DeckEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh editor with a fresh history, in the same place.
    holder.emplace(cards, &view);
    cards->formations[1] = edittest::MakeFormation(1, edittest::k442);
    cards->formations[2] = edittest::MakeFormation(2, edittest::k343);
    Deck2::DeckTable decks;
    decks[1] = MakeDeck(1, 1, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111},
                        {201, 202, 203, -1, -1, -1, -1});
    decks[2] = MakeDeck(2, 2, {301, 302, 303, 304, 305, 306, 307, 308, 309, 310, -1},
                        {-1, -1, -1, -1, -1, -1, -1});
    decks[4] = MakeDeck(4, 1, {401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411},
                        {412, -1, -1, -1, -1, -1, -1});
    editor.GetData(decks);
  }

  const Deck2::DeckData& Deck() const { return *editor.GetSelectDeck(); }

  // Every place the board was told about shows what the deck holds there.
  void ExpectBoardAgrees() const {
    for (const auto& [place, man_id] : view.shown) {
      const auto kind = static_cast<POSITION_TYPE>(place.first);
      EXPECT_EQ(editor.GetPlace(place.second, kind), man_id)
          << "kind " << place.first << " place " << place.second;
    }
  }

  // "S3" / "B2": a starter slot or bench place.
  static std::pair<int32_t, bool> Place(const std::string& word) {
    return {std::stoi(word.substr(1)), word[0] == 'B'};
  }
  // Steps: "sel S3", "put 300", "swap S0 B6", "u", "r", "deck 2", "copy 1", "auto 3".
  void Apply(const std::string& step) {
    std::istringstream in(step);
    std::string verb, a, b;
    in >> verb >> a >> b;
    if (verb == "sel") {
      const auto [index, bench] = Place(a);
      editor.SetSelectPositionIndex(index, bench ? POSITION_TYPE::BENCH : POSITION_TYPE::STAMEN);
    } else if (verb == "put") {
      editor.ChangeDeckChara(std::stoi(a));
    } else if (verb == "swap") {
      const auto [ia, ba] = Place(a);
      const auto [ib, bb] = Place(b);
      editor.SwapDeckChara(ia, ba, ib, bb);
    } else if (verb == "u") {
      editor.GetUndoRedoMgr().Undo();
    } else if (verb == "r") {
      editor.GetUndoRedoMgr().Redo();
    } else if (verb == "deck") {
      editor.OnChagneDeckNumber(std::stoi(a));
    } else if (verb == "copy") {
      editor.ExeCopyDeck(std::stoi(a));
    } else if (verb == "auto") {
      editor.AutoDeck(std::stoi(a));
    } else {
      FAIL() << "unknown step " << step;
    }
  }

  std::shared_ptr<edittest::FakeCards> cards = std::make_shared<edittest::FakeCards>();
  edittest::RecordingView view;
  std::optional<TeamDeckEditor> holder{std::in_place, cards, &view};
  TeamDeckEditor& editor = *holder;
};

struct Step {
  std::string action;
  std::string members;  // the selected deck's starters after the step
  std::string bench;
};
struct Sequence {
  const char* what;
  std::vector<Step> steps;
};

const std::string kMembers = "101,102,103,104,105,106,107,108,109,110,111";
const std::string kBench = "201,202,203,-1,-1,-1,-1";

TEST_F(DeckEditorTest, EditUndoAndRedoSequencesKeepDeckAndBoardInStep) {
  const std::vector<Sequence> sequences = {
      {"a card from the list replaces a starter; undo and redo",
       {{"sel S3", kMembers, kBench},
        {"put 300", "101,102,103,300,105,106,107,108,109,110,111", kBench},
        {"u", kMembers, kBench},
        {"r", "101,102,103,300,105,106,107,108,109,110,111", kBench}}},
      {"a bench card chosen for a starter slot exchanges the two",
       {{"sel S3", kMembers, kBench},
        {"put 203", "101,102,103,203,105,106,107,108,109,110,111", "201,202,104,-1,-1,-1,-1"},
        {"u", kMembers, kBench}}},
      {"a starter chosen for a bench place exchanges the two",
       {{"sel B1", kMembers, kBench},
        {"put 106", "101,102,103,104,105,202,107,108,109,110,111", "201,106,203,-1,-1,-1,-1"},
        {"u", kMembers, kBench}}},
      {"a swap onto an empty place moves the card and empties its old place",
       {{"swap S0 B6", "-1,102,103,104,105,106,107,108,109,110,111", "201,202,203,-1,-1,-1,101"},
        {"u", kMembers, kBench},
        {"r", "-1,102,103,104,105,106,107,108,109,110,111", "201,202,203,-1,-1,-1,101"}}},
      {"undoing a card put into an empty place empties it again",
       {{"sel B5", kMembers, kBench},
        {"put 300", kMembers, "201,202,203,-1,-1,300,-1"},
        {"u", kMembers, kBench},
        {"r", kMembers, "201,202,203,-1,-1,300,-1"}}},
      {"a deck card chosen for an empty place moves there; undo puts it back",
       {{"sel B4", kMembers, kBench},
        {"put 105", "101,102,103,104,-1,106,107,108,109,110,111", "201,202,203,-1,105,-1,-1"},
        {"u", kMembers, kBench}}},
      {"two edits, then undo: only the second goes; undo again does nothing",
       {{"swap S0 S1", "102,101,103,104,105,106,107,108,109,110,111", kBench},
        {"swap B0 B1", "102,101,103,104,105,106,107,108,109,110,111", "202,201,203,-1,-1,-1,-1"},
        {"u", "102,101,103,104,105,106,107,108,109,110,111", kBench},
        {"u", "102,101,103,104,105,106,107,108,109,110,111", kBench}}},
      {"no-op swaps record nothing",
       {{"swap S2 S2", kMembers, kBench},
        {"swap B4 S2", kMembers, kBench},
        {"u", kMembers, kBench}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    SetUp();
    view.shown.clear();
    for (const Step& step : sequence.steps) {
      SCOPED_TRACE(step.action);
      Apply(step.action);
      EXPECT_EQ(Text(Deck()._member_list), step.members);
      EXPECT_EQ(Text(Deck()._bench_list), step.bench);
      ExpectBoardAgrees();
    }
  }
}

TEST_F(DeckEditorTest, AnExchangePlaysTheChangeSoundAndTheUndoPanelFollowsTheDeck) {
  Apply("swap S0 S1");
  EXPECT_EQ(view.sounds, (std::vector<std::string>{"se_0009"}));
  EXPECT_TRUE(view.undo_panel);
  Apply("deck 2");
  EXPECT_FALSE(view.undo_panel);
  EXPECT_EQ(editor.GetSelectMemberNum(), 0);
  // The history stays and acts on the deck selected now.
  EXPECT_TRUE(editor.GetUndoRedoMgr().CanUndo());
  Apply("u");
  EXPECT_EQ(Text(Deck()._member_list), "302,301,303,304,305,306,307,308,309,310,-1");
}

TEST_F(DeckEditorTest, AFormationChangeKeepsTheSlotsAndMovesTheirPositions) {
  Apply("sel S6");
  EXPECT_EQ(editor.GetUpdateAffiliationIndex(), 6);  // RDF in 4-4-2
  editor.UpdateFormationList(2);
  EXPECT_EQ(Deck()._formation_id, 2);
  EXPECT_EQ(Text(Deck()._member_list), kMembers);
  EXPECT_EQ(editor.GetAffiliationPositionIndex(107), 5);  // slot 6 is LMF in 3-4-3
  EXPECT_EQ(editor.GetFormationPositionInSelectDeck(103), 2);
  EXPECT_EQ(editor.GetSelectMemberNum(), 0);
  // An unknown formation changes nothing.
  editor.UpdateFormationList(99);
  EXPECT_EQ(Deck()._formation_id, 2);
  EXPECT_FALSE(editor.GetUndoRedoMgr().CanUndo());
}

TEST_F(DeckEditorTest, ADeckCopyIsUndoneExactlyAndNeverCopiesOntoItself) {
  Apply("deck 4");
  Apply("copy 1");  // deck 2 onto deck 4
  EXPECT_EQ(Deck()._deck_id, 4);
  EXPECT_EQ(Deck()._formation_id, 2);
  EXPECT_EQ(Text(Deck()._member_list), "301,302,303,304,305,306,307,308,309,310,-1");
  Apply("u");
  EXPECT_EQ(Deck()._formation_id, 1);
  EXPECT_EQ(Text(Deck()._member_list), "401,402,403,404,405,406,407,408,409,410,411");
  EXPECT_EQ(Text(Deck()._bench_list), "412,-1,-1,-1,-1,-1,-1");
  Apply("r");
  EXPECT_EQ(Deck()._formation_id, 2);
  // Copying deck 4 onto itself or a deck that is not held records nothing new.
  Apply("copy 3");
  Apply("copy 2");
  EXPECT_FALSE(editor.GetUndoRedoMgr().CanRedo());
  Apply("u");
  EXPECT_EQ(Deck()._formation_id, 1);
}

TEST_F(DeckEditorTest, ADeckTheUserDoesNotHoldIsSkipped) {
  EXPECT_EQ(editor.GetUserDeckDataList().count(3), 0u);
  Apply("deck 3");
  EXPECT_EQ(editor.GetSelectDeck(), nullptr);
  Apply("put 300");
  Apply("auto 3");
  editor.UpdateFormationList(2);
  EXPECT_FALSE(editor.GetUndoRedoMgr().CanUndo());
  EXPECT_EQ(editor.GetSelectedCharaManId(), -1);
}

TEST_F(DeckEditorTest, AutoEditUsesFreeCardsOnlyOncePerDeckAndUndoRestoresTheStarters) {
  // 20 shooters, card 1 best; card 2 is on the expedition, card 3 a club worker, card 5
  // stands on bench place 3 of the deck.
  for (int32_t id = 1; id <= 20; ++id)
    cards->cards.push_back(edittest::MakeCard({.man_id = id, .shoot = 1000 - id}));
  cards->expedition = {2};
  cards->manage = {{3, 0}};
  Deck2::DeckTable decks;
  decks[1] = MakeDeck(1, 1, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111},
                      {201, 202, 203, 5, 204, -1, -1});
  editor.GetData(decks);
  Apply("auto 3");
  EXPECT_EQ(Text(Deck()._member_list), "1,4,5,6,7,8,9,10,11,12,13");
  // Bench places 0-2 take the next three; card 5 leaves bench place 3, the rest stays.
  EXPECT_EQ(Text(Deck()._bench_list), "14,15,16,-1,204,-1,-1");
  EXPECT_EQ(editor.GetAffiliationPositionIndex(13), 9);
  Apply("u");
  EXPECT_EQ(Text(Deck()._member_list), "101,102,103,104,105,106,107,108,109,110,111");
  EXPECT_EQ(Text(Deck()._bench_list), "14,15,16,-1,204,-1,-1");

  // Released from the expedition, card 2 can play; redo runs on the cards as they are now.
  editor.ExeRemoveOtherMember(2);
  Apply("r");
  EXPECT_EQ(Text(Deck()._member_list), "1,2,4,5,6,7,8,9,10,11,12");
  // Edit ids outside 1..8 do nothing.
  Apply("auto 0");
  Apply("auto 9");
  EXPECT_TRUE(editor.GetUndoRedoMgr().CanUndo());
  EXPECT_FALSE(editor.GetUndoRedoMgr().CanRedo());
}

TEST_F(DeckEditorTest, ReleasingACardRecordsItsJobOnlyWhileItHasOne) {
  cards->expedition = {7};
  cards->manage = {{8, 1}};
  editor.ExeRemoveOtherMember(8);
  editor.ExeRemoveOtherMember(7);
  editor.ExeRemoveOtherMember(9);  // no job
  editor.ExeRemoveOtherMember(7);  // already released: no longer on the expedition
  const auto& removed = editor.GetRemoveOtherMember();
  ASSERT_EQ(removed.size(), 2u);
  EXPECT_EQ(removed.begin()->first, 8);
  EXPECT_EQ(removed.begin()->second, 1);
  EXPECT_EQ(removed.at(7), 2);
  EXPECT_TRUE(cards->expedition.empty());
  EXPECT_TRUE(cards->manage.empty());
}

}  // namespace
