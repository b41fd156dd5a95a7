// A match with its screen attached on the headless harness: the command manager replaces the
// headless panels, the events wait for the cut-ins on the cut-in stage, the HUD shows the
// counters; semi-automatic turns are played by auto-select, a manual turn waits for a tap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/view/speed/GameSpeedSelect.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Def.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using testing::StartResponse;

// The order matters: the start-up loads must end before the first frame, and the kick-off cut-in
// must hold that frame before any turn is counted. The view stays usable after Detach, so the last
// checks can still compare against its command manager.
TEST_F(ShownMatchTest, SemiAutomaticTurnsPlayFrameByFrameThroughTheScreen) {
  Dict response = StartResponse(SEED);
  response.Set("is_action_point", 1);
  response.Set("league_game_mode", 2);
  Start(response);
  LeaguePitch& pitch = g.game.GetPitch();
  EXPECT_EQ(&pitch.GetCmdPanel(), &view->GetCmdUIMgr());
  EXPECT_EQ(pitch.GetEventPresenter(), &view->GetPresenter());
  // The substitution rules find every player's card, either side.
  for (const Chara* c : {pitch.GetPlayerAry().front(), pitch.GetEnemyAry().back()}) {
    // One player from the front of the user's side and one from the back of the opponent's, so a
    // lookup covering a single side would fail here.
    const StdChara::CharaDataEx* card = view->GetCharaDataEx(*c);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetLeagueManId(), c->GetLgManId());
  }
  EXPECT_EQ(view->GetLeagueEventId(), -1) << "no event league";
  ASSERT_TRUE(StartLoadsEnd());
  Frame();
  // The kick-off cut-in holds the match: a half no longer runs in one step.
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(view->GetPresenter().GetShownDemoName(), "begin_kick_off");
  ASSERT_TRUE(FramesUntil([&] { return Turns() >= 3; }, 3000))
      << "turns played by auto-select; shown " << view->GetPresenter().GetShownDemoName();
  // Still short of the turn limit, so the turns counted above were reached during play and not by
  // running the half out.
  EXPECT_LT(Turns(), Def::TURN_LIMIT);
  EXPECT_TRUE(view->GetCmdUIMgr().IsPanelEmpty()) << "auto-select hides the panels";
  EXPECT_EQ(view->GetHud().GetTotalText(), "0");
  g.game.GetParts().GetActionPointObj().AddActionPoint(1234);
  // Only the screen is advanced here, not the match, so play cannot add points of its own while
  // the counter climbs from 0 to 1,234.
  for (int i = 0; i < 46; ++i) view->UpdateFrame(FRAME_SECONDS);
  EXPECT_EQ(view->GetHud().GetTotalText(), "1,234") << "the count-up ends on the total";
  g.game.GetParts().GetCommentary().SetCommentary(0, "What a run!", 1, 0);
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_semi_auto"), "");
  EXPECT_EQ(view->GetHud().GetCommentaryText(0), "What a run!");
  view->Detach();
  EXPECT_NE(&pitch.GetCmdPanel(), &view->GetCmdUIMgr()) << "the headless panels are back";
  EXPECT_EQ(pitch.GetEventPresenter(), nullptr);
}

TEST_F(ShownMatchTest, AManualTurnWaitsForTheTapOnTheHoldersPanel) {
  Dict response = StartResponse(SEED);
  response.Set("game_play_mode", 0);
  Start(response);
  CmdUIMgr& mgr = view->GetCmdUIMgr();
  ASSERT_TRUE(FramesUntil([&] { return !mgr.IsPanelEmpty(); }, 3000));
  // Read once the panel is up, so turns that ran before the user was asked do not count as
  // movement during the 60 frames below.
  const int32_t turns = Turns();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Turns(), turns) << "nothing moves until the user picks";
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_manual_turn"), "");
  // The buttons used lie on the half opposite the attack: attacking right taps under
  // "ActionSelectUI/left". The path has to match the object names letter for letter,
  // "DrribleAction" included.
  const std::string half = view->IsAtkRight() ? "left" : "right";
  ASSERT_TRUE(harness.TapOn("LeagueGame2/ActionSelectUI/" + half +
                            "/DrribleAction/ActionButton_dribble_up"));
  ASSERT_TRUE(FramesUntil([&] { return Turns() > turns; }, 3000));
}

TEST_F(ShownMatchTest, TheSpeedSwitchAsksOnceAndTheChangeWaitsForTheNextEvent) {
  Start(StartResponse(SEED));
  LeagueGameSpeed& speed = g.game.GetParts().GetGameSpeed();
  // Shown takes a path below the screen's root, while TapOn needs the full one starting with
  // "LeagueGame2/".
  auto shown = [&](const std::string& name) { return Shown("UIItem/GameSpeed/" + name); };
  Frame();
  EXPECT_TRUE(shown("off"));
  EXPECT_FALSE(shown("on"));
  EXPECT_FALSE(shown("changing"));
  ASSERT_TRUE(harness.TapOn("LeagueGame2/UIItem/GameSpeed/off"));
  // No frame runs between the tap and these checks, so the pending state and the buttons must
  // change within the tap itself.
  EXPECT_TRUE(speed.IsGameSpeedChanging());
  EXPECT_TRUE(shown("on")) << "the speed asked for shows at once";
  EXPECT_TRUE(shown("changing"));
  // A press on the other button while the change is pending asks nothing.
  ASSERT_TRUE(harness.TapOn("LeagueGame2/UIItem/GameSpeed/on"));
  EXPECT_TRUE(speed.IsGameSpeedChanging());
  ASSERT_TRUE(FramesUntil([&] { return !speed.IsGameSpeedChanging(); }, 600));
  // Reaching the high rate also shows that the second press did not turn the pending request back.
  EXPECT_FLOAT_EQ(g.game.GetPitch().GetGameSpeedRate(), Def::GAME_SPEED_HI);
  Frame();
  EXPECT_FALSE(shown("changing"));
  EXPECT_TRUE(shown("on"));
}

TEST_F(ShownMatchTest, TheSpeedChoiceSetsTheSpeedAtOnceAndClosesAFrameLater) {
  Start(StartResponse(SEED));
  GameSpeedSelect& select = view->GetGameSpeedSelect();
  // Step answers true when there is nothing to wait for and false while the choice is up, so a
  // caller can poll it from the start.
  EXPECT_TRUE(select.Step()) << "not started";
  select.Start();
  harness.Step();
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_speed_select"), "");
  EXPECT_FALSE(select.Step());
  ASSERT_TRUE(harness.TapOn("LeagueGame2/MatchView/GameSpeedSelect/speed_hi"));
  EXPECT_FLOAT_EQ(g.game.GetParts().GetGameSpeed().GetGameSpeedRate(), Def::GAME_SPEED_HI);
  EXPECT_FALSE(g.game.GetParts().GetGameSpeed().IsGameSpeedChanging()) << "nothing pending";
  // Each Step call moves the closing on, so the order of these checks counts: the first call after
  // the tap still answers false but leaves the root hidden, and the next one answers true.
  EXPECT_FALSE(select.Step());
  EXPECT_FALSE(select.GetRoot()->activeSelf());
  EXPECT_TRUE(select.Step());
}

}  // namespace
}  // namespace LeagueGame2
