// The substitution pop-up on a shown match: opening it pauses the cut-in and holds the next
// event until it closes; what it reserved is kept on the pitch and comes back at the next
// opening; once the screen is detached the match no longer waits for it.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "match/presentation/substitution/MemberChangeWindow.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/cutin/LeagueCutInStage.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using testing::StartResponse;
using STATE = MemberChange::STATE;

TEST_F(ShownMatchTest, TheSubstitutionWindowHoldsTheMatchAndKeepsItsReservations) {
  Dict response = StartResponse(SEED);
  response.Set("league_game_mode", 2);
  Start(response);
  int events = 0;
  g.game.SetEventListener([&](const EventNode&) { ++events; });
  ASSERT_TRUE(FramesUntil([&] { return events >= 2; }, 3000));
  MatchMemberChange& change = view->GetMemberChange();
  MemberChangeWindow* window = change.GetWindow();
  ASSERT_NE(window, nullptr) << "the template makes the window";
  EXPECT_FALSE(window->IsOpen());
  ASSERT_TRUE(change.GetButton()->gameObject()->activeInHierarchy());

  change.Open();
  ASSERT_TRUE(change.IsOpen());
  const LeagueCutInStage& stage = g.game.GetParts().GetCutInStage();
  EXPECT_TRUE(stage.IsDemoPause());
  const int held_events = events;
  const int32_t held_turns = Turns();
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(events, held_events) << "no event runs while the window is open";
  EXPECT_EQ(Turns(), held_turns);

  ASSERT_TRUE(window->GetRules().ExeReserve(0, 5));
  window->Refresh();
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_member_change"), "");
  window->Off();
  EXPECT_FALSE(change.IsOpen());
  EXPECT_FALSE(stage.IsDemoPause()) << "closing resumes the cut-in";
  LeaguePitch& pitch = g.game.GetPitch();
  ASSERT_TRUE(pitch.IsMemberChangeData());
  const auto& reserve = pitch.GetMemberChangeReserve();
  ASSERT_EQ(reserve.size(), 4u);
  EXPECT_EQ(reserve[0]._state, STATE::RESERVE);
  EXPECT_EQ(reserve[0]._field_index, 5);
  ASSERT_TRUE(FramesUntil([&] { return events > held_events; }, 3000)) << "the match goes on";

  // The next opening starts from the pitch's list: the reservation is still there.
  change.Open();
  const MemberChange& rules = window->GetRules();
  if (pitch.IsMemberChangeData()) {
    EXPECT_EQ(rules.GetBench()[0]._state, STATE::RESERVE);
    EXPECT_EQ(rules.change_num(), 2);
    EXPECT_TRUE(rules.GetUnit(5)->_lock_flg) << "the same player cannot go off twice";
  } else {
    EXPECT_EQ(rules.GetBench()[0]._state, STATE::EXCHANGE) << "carried out meanwhile";
  }

  view->Detach();
  const int detached_events = events;
  for (int i = 0; i < 3000 && events == detached_events; ++i) g.game.Step();
  EXPECT_GT(events, detached_events) << "a detached screen's window holds nothing";
}

}  // namespace
}  // namespace LeagueGame2
