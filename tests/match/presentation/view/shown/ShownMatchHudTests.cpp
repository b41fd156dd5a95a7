// The HUD pieces of a shown match: the score panel of a goal (held until the goal request is
// answered), the strategy switch and mini-map arrows of the semi-automatic modes, the cut-ins'
// battle display and SP gauge as the demos set them, and the shoot-out's dialog.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/text/TextUnit.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/BattleUI.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/presentation/setpiece/GoalScorePanel.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

using testing::Posted;
using testing::StartResponse;

std::string TextOf(engine::SceneObject* obj) {
  auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
  return text ? text->_text : "<none>";
}

// The one-digit or two-digit widget shown for a side of the score object.
std::string ShownScore(engine::SceneObject* score, const std::string& side) {
  // For "left" the children tried are "left" and then "left10", and the first active one is read.
  // If neither is active the result is "<hidden>", which equals no score.
  for (const std::string& name : {side, side + "10"}) {
    engine::SceneObject* widget = score->Find(name);
    if (widget && widget->activeSelf()) return TextOf(widget);
  }
  return "<hidden>";
}

TEST_F(ShownMatchTest, AGoalShowsTheScorePanelUntilTheGoalRequestIsAnswered) {
  // The score is looked at after the first half only, so the goal is sure to fall before half time
  // in the shown match.
  const int32_t goal_seed = FindSeed(false, [](LeagueGame2& game) {
    return game.GetPitch().GetTeamScore(0) + game.GetPitch().GetTeamScore(1) > 0;
  });
  ASSERT_NE(goal_seed, 0) << "no seed scores in the first half";
  Start(StartResponse(goal_seed));
  const GoalScorePanel& panel = view->GetPresenter().GetGoalScorePanel();
  LeaguePitch& pitch = g.game.GetPitch();
  ASSERT_FALSE(panel.GetScoreObj()->activeSelf());
  // The limit of 40000 frames is about 22 minutes of match time; the wait ends on the first frame
  // that shows the panel.
  ASSERT_TRUE(FramesUntil([&] { return panel.GetScoreObj()->activeSelf(); }, 40000))
      << "no goal in the first half; score " << pitch.GetTeamScore(0) << "-"
      << pitch.GetTeamScore(1);
  const int32_t s1 = pitch.GetTeamScore(0);
  const int32_t s2 = pitch.GetTeamScore(1);
  ASSERT_EQ(s1 + s2, 1) << "the first goal";
  // The side attacking right is on the left.
  const bool right = pitch.IsAtkRight();
  // With team 0 leading 1-0 and attacking right, "left" reads 1 and "right" reads 0; when it
  // attacks left the two are swapped.
  EXPECT_EQ(ShownScore(panel.GetScoreObj(), "left"), std::to_string(right ? s1 : s2));
  EXPECT_EQ(ShownScore(panel.GetScoreObj(), "right"), std::to_string(right ? s2 : s1));
  EXPECT_NE(panel.GetGoalAnim(), nullptr);
  EXPECT_NE(panel.GetLoopAnim(), nullptr);
  EXPECT_EQ(g.Last(LeagueRequestPath::GOAL_SCORE), nullptr) << "sent after the panel's wait";
  Frame();
  testsupport::Screenshot shot{harness.engine()};
  // Only the harness is stepped for the picture, so the match does not move on while it is taken.
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_goal_score"), "");

  ASSERT_TRUE(FramesUntil([&] { return g.Last(LeagueRequestPath::GOAL_SCORE) != nullptr; }, 400));
  // One second of frames passes without an answer, which shows that the panel waits for the
  // response and not for a timer this short.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(panel.GetScoreObj()->activeSelf()) << "still up while the request is out";
  const Posted& goal = *g.Last(LeagueRequestPath::GOAL_SCORE);
  // The answer repeats the scores the match posted, and the request's key tells the game which
  // request it belongs to.
  const Dict answer{{"score_1p", goal.fields["score_1p"]}, {"score_2p", goal.fields["score_2p"]}};
  g.game.OnResponse(goal.key, &answer);
  Frame();
  EXPECT_FALSE(panel.GetScoreObj()->activeSelf());
  EXPECT_EQ(panel.GetGoalAnim(), nullptr);
  EXPECT_EQ(panel.GetLoopAnim(), nullptr);
}

TEST_F(ShownMatchTest, TheStrategySwitchShowsOnlyInTheSemiAutomaticModes) {
  struct Case {
    int32_t game_play_mode;
    bool shown;
  };
  // Each mode gets a game, layout and view of its own, since the mode is read from the start
  // response; the fixture's `g` and `view` stay unused.
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.game_play_mode);
    Dict response = StartResponse(SEED);
    response.Set("game_play_mode", c.game_play_mode);
    testing::RecordedGame game{7};
    ASSERT_TRUE(game.Start(response));
    engine::SceneObject* scene = InstantiateSceneLayout();
    LeagueMatchView shown_view(game.game, scene, std::make_unique<FakeUniformAssets>());
    harness.Step();
    // This local hides the fixture's `screen` and is the main UI, one level further down, so the
    // paths below begin at "Footer".
    engine::SceneObject* screen = shown_view.GetScreen().GetMainUI();
    ASSERT_NE(screen, nullptr);
    engine::SceneObject* button = screen->Find("Footer/Tactic/FrontOrSideAttack");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeInHierarchy(), c.shown);
    EXPECT_EQ(screen->Find("Footer/FieldMap/arrow_left")->activeSelf(), c.shown);
    EXPECT_EQ(screen->Find("Footer/FieldMap/arrow_right")->activeSelf(), c.shown);
    if (c.shown) {
      LeaguePitch& pitch = game.game.GetPitch();
      // The expected strategy is worked out before the tap, because the tap changes the value it
      // is derived from.
      const int32_t next = LeaguePitch::GetTeamStrategyNext(pitch.GetTeamStrategy(0));
      ASSERT_TRUE(harness.TapOn("LeagueGame2/MatchView/MainUI/Footer/Tactic/FrontOrSideAttack"));
      EXPECT_EQ(pitch.GetTeamStrategy(0), next);
      // The arrow of the new strategy in the set of the user's attack direction.
      const std::string set =
          pitch.IsAtkRight() ? "Footer/FieldMap/arrow_left/" : "Footer/FieldMap/arrow_right/";
      // If the user attacks right and the next strategy is SIDE_ATTACK_LOWER,
      // "arrow_left/side_right" must be on, with "center" and "side_left" off.
      const std::string arrow = next == LeaguePitch::SIDE_ATTACK_UPPER   ? "side_left"
                                : next == LeaguePitch::SIDE_ATTACK_LOWER ? "side_right"
                                                                         : "center";
      for (const char* name : {"center", "side_left", "side_right"}) {
        EXPECT_EQ(screen->Find(set + name)->activeSelf(), arrow == name) << name;
      }
    }
    // The next case builds a root of the same name, so the view lets go of this one first, then it
    // is destroyed and a frame is stepped.
    shown_view.Detach();
    engine::Destroy(scene);
    harness.Step();
  }
}

TEST_F(ShownMatchTest, TheCutInsSetTheBattleDisplayAndTheSPGaugeFollowsThePoints) {
  Start(StartResponse(SEED));
  MatchCutInHud& hud = view->GetCutInHud();
  LeaguePitch& pitch = g.game.GetPitch();
  EXPECT_FALSE(Shown("BattleUI"));
  EXPECT_FALSE(Shown("SkillUI"));
  DemoPlayerLeague& demos = view->GetDemoLeague();
  demos.SetBattleUIActive(true);
  demos.SetBattleUISide(0, pitch.GetPlayerAry().front());
  // A null player stands for an empty side, whose gauge is hidden while the display itself stays
  // up.
  demos.SetBattleUISide(1, nullptr);
  demos.SetBattleUIInfo("Through Ball");
  demos.SetBattleUISuccessPer(64);
  EXPECT_TRUE(Shown("BattleUI"));
  ASSERT_NE(hud.GetBattleUI(), nullptr);
  EXPECT_TRUE(hud.GetBattleUI()->GetGauge(0)->gameObject()->activeSelf());
  EXPECT_FALSE(hud.GetBattleUI()->GetGauge(1)->gameObject()->activeSelf()) << "no 2P player";
  EXPECT_EQ(TextOf(screen->Find("BattleUI/successRatio/text_skillName")), "Through Ball");
  demos.SetSkillUIActive(true);
  EXPECT_TRUE(Shown("SkillUI"));

  // The gauge jumps to the points when forced and moves towards them otherwise.
  pitch.SetSPPoint(250);
  demos.ApplyForceSPGauge();
  EXPECT_EQ(hud.GetSPGauge()->GetNowVal(), 250);
  pitch.SetSPPoint(400);
  // The view and the harness are stepped without the match, so no play can change the points while
  // the gauge moves.
  view->UpdateFrame(FRAME_SECONDS);
  harness.Step();
  EXPECT_GT(hud.GetSPGauge()->GetNowVal(), 250);
  // The loop ends as soon as the gauge reads exactly 400, or after ten seconds of frames; the
  // check after it tells the two apart.
  for (int i = 0; i < 300 && hud.GetSPGauge()->GetNowVal() != 400; ++i) {
    view->UpdateFrame(FRAME_SECONDS);
    harness.Step();
  }
  EXPECT_EQ(hud.GetSPGauge()->GetNowVal(), 400);
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_cut_in_hud"), "");
}

TEST_F(ShownMatchTest, TheShootOutShowsItsDialogUntilItIsOver) {
  const int32_t level_seed =
      FindSeed(true, [](LeagueGame2& game) { return game.GetPKProc() != nullptr; });
  ASSERT_NE(level_seed, 0) << "no seed ends level";
  Dict response = StartResponse(level_seed);
  response.Set("team_name", "Harbour FC");
  // The two names sit in different places: the user's at the top of the response, the opponent's
  // inside its game data.
  testing::GameData(response).Set("target_team_name", "Valley Rovers");
  // The game is started without the fixture's Start, as the screen must first be attached once the
  // shoot-out has begun.
  ASSERT_TRUE(g.Start(response));
  // Both halves without the screen, the half time skipped.
  PlayHeadless(g, true);
  ASSERT_NE(g.game.GetPKProc(), nullptr);
  Attach();
  EXPECT_EQ(view->GetPKDialog(), nullptr);
  ASSERT_TRUE(StartLoadsEnd());
  // The scene updates the screen between the match's steps: the dialog is on the board before
  // the kicks are drawn.
  view->UpdateFrame(FRAME_SECONDS);
  // The view owns the dialog and drops it when the shoot-out ends, so this pointer must not be
  // used after that wait.
  PKDialog* dialog = view->GetPKDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog->GetRoot()->Find("score_bord/team_name_0")), "Harbour FC");
  EXPECT_EQ(TextOf(dialog->GetRoot()->Find("score_bord/team_name_1")), "Valley Rovers");
  // The skip button is barred until the kicks have been drawn, which the next wait uses as its
  // sign.
  EXPECT_TRUE(dialog->GetSkipButton()->_invalid_flg);
  // The frame after its pictures have come (or the server had none) draws the kicks.
  EXPECT_TRUE(FramesUntil([&] { return !dialog->GetSkipButton()->_invalid_flg; }, 3))
      << "the kicks are drawn";
  EXPECT_FALSE(Shown("UIItem/GameSpeed")) << "no speed switch in the shoot-out";
  // Waiting for the first mark on the board puts at least one kick in the picture and makes the
  // skip fall in a running shoot-out.
  ASSERT_TRUE(FramesUntil([&] { return !dialog->GetBoard().GetLogMarks().empty(); }, 3000));
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_shoot_out"), "");
  // The dialog hangs under the scene's root beside "MatchView", not inside it, so it is looked up
  // from the root here and at the end.
  ASSERT_TRUE(harness.TapOn("LeagueGame2/DialogPK2/skip"));
  EXPECT_TRUE(g.game.GetPKProc()->GetPKManager().skip_flg());
  ASSERT_TRUE(FramesUntil([&] { return g.game.GetPKProc() == nullptr; }, 3000));
  view->UpdateFrame(FRAME_SECONDS);
  EXPECT_EQ(view->GetPKDialog(), nullptr) << "the dialog goes with the shoot-out";
  harness.Step();
  // The null pointer above shows only that the view has let go; this shows that the object has
  // left the layout too.
  EXPECT_EQ(root->Find("DialogPK2"), nullptr);
}

}  // namespace
}  // namespace LeagueGame2
