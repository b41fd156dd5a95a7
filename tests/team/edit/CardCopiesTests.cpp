// The card copies of the team edit: lookups during the scene see copies, changes to them do
// not reach the game manager's own cards, and the originals come back at the end.
#include <gtest/gtest.h>

#include "team/edit/scene/CardCopies.h"
#include "tests/support/Harness.h"
#include "tests/team/edit/EditFixture.h"

namespace {

TEST(CardCopiesTest, LookupsSeeCopiesUntilTheOriginalsAreRestored) {
  testsupport::Harness h;
  auto mgr = GameLib::GameMgr::GetInstance();
  GameLib::GameMgr::CharaDataMap cards;
  const auto original = edittest::MakeCard({.man_id = 7, .shoot = 500});
  cards.emplace(7, original);
  cards.emplace(3, edittest::MakeCard({.man_id = 3}));
  mgr->SetCharaDataArray(cards);

  Team::CardCopies copies;
  copies.Install();
  copies.Install();  // twice: still the originals are kept
  const auto during = mgr->GetCharaData(7);
  ASSERT_NE(during, nullptr);
  EXPECT_NE(during.get(), original.get());
  during->_param[0] = 900;
  EXPECT_EQ(original->_shoot(), 500);
  EXPECT_EQ(mgr->GetCharaDataArray().begin()->first, 7);  // same order

  copies.Restore();
  EXPECT_EQ(mgr->GetCharaData(7).get(), original.get());
  copies.Restore();  // nothing kept any more
  EXPECT_EQ(mgr->GetCharaData(7).get(), original.get());
  GameLib::GameMgr::FreeInstance();
}

}  // namespace
