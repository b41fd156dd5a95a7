// The deck switcher: the arrows wrap at both ends (6 decks, or 8 after the install in the
// version-6 layout), exactly one number and one on/off marker are on, the formation marker
// follows the deck ("4-4-2" shown as "4-4-2A"), and every change is reported.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "team/edit/board/TeamEditChange.h"
#include "tests/support/Harness.h"
#include "tests/team/edit/EditFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/OnOffBehaviour.h"

namespace {

using Team::TeamEditChange;

// The object tree is built by hand, and its names matter: the switcher's numbers, markers and
// formation signs are checked through paths such as edit_num/2 or formation/3-4-3, so a renamed
// child breaks the lookups.
class TeamEditChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The deck limit is global state that one of the tests raises to 8. Resetting it before and
    // after each test keeps the six-deck test independent of the run order.
    Deck2::ResetMaxDeckNum();
    root = engine::CreateObject("edit_change");
    engine::SceneObject* numbers = Child(root, "edit_num");
    // Both strips get eight markers, so the tests can tell which strip is used and whether a
    // marker beyond the deck limit comes on.
    for (const char* strip_name : {"edit_num_point", "edit_num_point_8"}) {
      engine::SceneObject* strip = Child(root, strip_name);
      for (int n = 1; n <= 8; ++n)
        Child(strip, "OnOffIcon" + std::to_string(n))->AddComponent<OnOffBehaviour>();
    }
    for (int n = 1; n <= 8; ++n) Child(numbers, std::to_string(n));
    engine::SceneObject* formations = Child(root, "formation");
    Child(formations, "4-4-2A");
    Child(formations, "3-4-3");
    cards.formations = {{1, edittest::MakeFormation(1, edittest::k442, "4-4-2")},
                        {2, edittest::MakeFormation(2, edittest::k343, "3-4-3")}};
    // All eight decks exist even when the limit is six, so the wrap at six comes from the limit
    // and not from a missing deck. Only deck 2 has formation 2, which makes the formation sign
    // change when it is selected.
    for (int32_t id = 1; id <= 8; ++id) decks[id] = edittest::MakeDeck(id, id == 2 ? 2 : 1, {}, {});
    switcher = root->AddComponent<TeamEditChange>();
    // No layout template fills these fields here, so the two buttons are created and assigned by
    // hand.
    switcher->_changeBtnPrev = Child(root, "prev")->AddComponent<ButtonAction>();
    switcher->_changeBtnNext = Child(root, "next")->AddComponent<ButtonAction>();
  }
  void TearDown() override { Deck2::ResetMaxDeckNum(); }

  static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* child = engine::CreateObject(name);
    child->SetParent(parent);
    return child;
  }
  // Kept out of SetUp so that a test can change the deck limit first. The callback records each
  // deck id it is given, including the starting deck 1.
  void Init() {
    switcher->InitDeckData(&decks, 1, &cards, [this](int32_t id) { shown.push_back(id); });
  }
  // The deck numbers shown (of the decks there are), and the markers of a strip that are on,
  // as digits.
  std::string Numbers() const {
    std::string on;
    // Stops at the current limit, so with six decks the state of numbers 7 and 8 is not looked at.
    // Two numbers on at once would show up as "12", for example.
    for (int n = 1; n <= Deck2::MAX_DECK_NUM(); ++n)
      if (root->Find("edit_num/" + std::to_string(n))->activeSelf()) on += std::to_string(n);
    return on;
  }
  std::string Markers(const std::string& strip) const {
    std::string on;
    // Unlike Numbers, this checks all eight markers whatever the limit is, so a 7 or 8 wrongly on
    // is seen with six decks too.
    for (int n = 1; n <= 8; ++n)
      if (root->Find(strip + "/OnOffIcon" + std::to_string(n))
              ->GetComponent<OnOffBehaviour>()
              ->IsOn())
        on += std::to_string(n);
    return on;
  }

  testsupport::Harness h;
  engine::SceneObject* root = nullptr;
  TeamEditChange* switcher = nullptr;
  edittest::FakeCards cards;
  Deck2::DeckTable decks;
  std::vector<int32_t> shown;
};

TEST_F(TeamEditChangeTest, ArrowsWrapOverSixDecks) {
  Init();
  EXPECT_EQ(Numbers(), "1");
  EXPECT_EQ(Markers("edit_num_point_8"), "1");
  EXPECT_FALSE(root->Find("edit_num_point")->activeSelf());
  // From deck 1 the previous arrow wraps to 6; the two next presses then go to 1 and to 2.
  switcher->_changeBtnPrev->Action();
  EXPECT_EQ(switcher->GetSelectDeckId(), 6);
  switcher->_changeBtnNext->Action();
  switcher->_changeBtnNext->Action();
  EXPECT_EQ(switcher->GetSelectDeckId(), 2);
  EXPECT_EQ(Numbers(), "2");
  EXPECT_EQ(Markers("edit_num_point_8"), "2");
  // Four entries for three presses, because Init reports the first deck as well.
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 6, 1, 2}));
  // Deck 2 plays 3-4-3, deck 1 4-4-2 (its marker is "4-4-2A").
  EXPECT_TRUE(root->Find("formation/3-4-3")->activeSelf());
  EXPECT_FALSE(root->Find("formation/4-4-2A")->activeSelf());
  // Going back from deck 2 to deck 1 has to bring the first sign back, so a sign switched off
  // earlier can be switched on again.
  switcher->ShowPrevDeck();
  EXPECT_TRUE(root->Find("formation/4-4-2A")->activeSelf());
}

TEST_F(TeamEditChangeTest, EightDecksAfterTheInstall) {
  // Has to come before Init here, so that the switcher is set up with the limit already at 8.
  Deck2::ApplyInstallDeckNum();
  ASSERT_EQ(Deck2::MAX_DECK_NUM(), 8);
  Init();
  // With eight decks the same step back from deck 1 lands on 8 instead of 6, and the step forward
  // returns to 1.
  switcher->ShowPrevDeck();
  EXPECT_EQ(switcher->GetSelectDeckId(), 8);
  EXPECT_EQ(Markers("edit_num_point_8"), "8");
  switcher->ShowNextDeck();
  EXPECT_EQ(switcher->GetSelectDeckId(), 1);
}

}  // namespace
