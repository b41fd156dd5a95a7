// What the install information request leaves for the screens after it: the deck count the
// boot data's deck fill, the deck switcher and the deck save go by.

#include <gtest/gtest.h>

#include "data/deck/Deck2.h"
#include "tests/assets/install/InstallRunFixture.h"

namespace {

using installtest::InstallRunTest;

TEST_F(InstallRunTest, TheInstallInformationSetsTheVersion6DeckCount) {
  Deck2::ResetMaxDeckNum();
  ASSERT_EQ(Deck2::MAX_DECK_NUM(), 6);
  GameLib::InstallMgr* install = NewManager();
  install->StartLoadPHP();
  ASSERT_TRUE(h.StepUntilRealtime([install] { return install->IsFinishLoadPHP(); }));
  ASSERT_TRUE(install->IsGetInstallDataSuccess());
  EXPECT_EQ(Deck2::MAX_DECK_NUM(), 8);

  // The boot data's one deck is cloned up to the install's count.
  Deck2::DeckTable decks;
  const std::string deck1 = "1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,0,9";
  ASSERT_TRUE(Deck2::SetDeckData(decks, Dict{{"0", Value(Dict{{"_", Value(deck1)}})}}));
  ASSERT_TRUE(Deck2::FillMissingDecks(decks));
  EXPECT_EQ(decks.size(), 8u);
  EXPECT_EQ(decks.rbegin()->first, 8);
  Deck2::ResetMaxDeckNum();
}

}  // namespace
