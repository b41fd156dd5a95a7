// The list panels and the score board of a shown match: the skill list follows the ball holder
// and greys its rows by the user's SP, a score board panel opens its side's team list whose
// gauges follow the players, and a goal's answer shows on the board at once.

#include <gtest/gtest.h>

#include <string>

#include "data/skill/SkillDataActive.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/SkillListPanel.h"
#include "match/presentation/hud/TeamListPanel.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/sim/Chara.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using testing::Posted;
using testing::StartResponse;

size_t UsableSkillCount(const Chara& chara) {
  size_t count = 0;
  for (const SkillDataActive* skill : chara.GetActiveTypeSkillList()) count += skill ? 1 : 0;
  return count;
}

// Whether every row's mask shows exactly while the points cannot pay its skill.
bool MasksFollow(const SkillListPanel& list, const Chara& holder, int32_t sp_point) {
  size_t row = 0;
  for (const SkillDataActive* skill : holder.GetActiveTypeSkillList()) {
    if (!skill) continue;
    engine::SceneObject* mask = list.GetRowObj(row++)->FindDeep("skillMask");
    if (!mask || mask->activeSelf() != IsSkillMasked(sp_point, skill->GetSkillCost())) {
      return false;
    }
  }
  return row == list.GetRowCount();
}

TEST_F(ShownMatchTest, TheSkillListFollowsTheBallHolderAndGreysItsRowsBySP) {
  Start(StartResponse(SEED));
  LeaguePitch& pitch = g.game.GetPitch();
  ASSERT_NE(view->GetListPanels().GetSkillListPanel(), nullptr);
  const SkillListPanel& list = *view->GetListPanels().GetSkillListPanel();
  // The sample cards have no skills: every user player gets a cheap and a dear one.
  using K = SkillDataActive::SKILL_TYPE;
  for (Chara* chara : pitch.GetPlayerAry()) {
    chara->SetSkillList({testing::ActiveSkill(5, K::SHOOT, 3, 5, "Meteor Drive"),
                         testing::ActiveSkill(7, K::DRIBBLE, 6, 5, "Phantom Run")});
  }
  const auto user_holder_with_skills = [&] {
    const Chara* holder = pitch.GetBallChara();
    return holder && !holder->IsEnemy() && UsableSkillCount(*holder) > 0;
  };
  // A frame's screen step follows its match step: the list was rebuilt for this holder.
  ASSERT_TRUE(FramesUntil(user_holder_with_skills, 20000)) << "no user holder with a skill";
  const Chara& holder = *pitch.GetBallChara();
  EXPECT_EQ(list.GetRowCount(), UsableSkillCount(holder));
  EXPECT_TRUE(Shown("MainUI/SkillList/work")) << "the list shows on the HUD";
  EXPECT_TRUE(MasksFollow(list, holder, pitch.GetSPPoint(holder)));

  // The points jump; the rows follow as the SP gauge's balls fill or drain (the screen alone
  // steps, so the holder stays).
  for (const int32_t sp : {700, 0, 700}) {
    SCOPED_TRACE(sp);
    pitch.SetSPPoint(sp);
    for (int i = 0; i < 80; ++i) {
      view->UpdateFrame(FRAME_SECONDS);
      harness.Step();
    }
    EXPECT_TRUE(MasksFollow(list, holder, sp));
  }
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_match_skill_list"), "");

  ASSERT_TRUE(
      FramesUntil([&] { return pitch.GetBallChara() && pitch.GetBallChara()->IsEnemy(); }, 20000));
  EXPECT_EQ(list.GetRowCount(), 0u) << "an opponent holder lists nothing";
}

TEST_F(ShownMatchTest, AScoreBoardPanelOpensItsSidesTeamListWhichFollowsThePlayers) {
  Start(StartResponse(SEED));
  LeaguePitch& pitch = g.game.GetPitch();
  MatchListPanels& panels = view->GetListPanels();
  ASSERT_NE(panels.GetTeamListPanel(), nullptr);
  const TeamListPanel& list = *panels.GetTeamListPanel();
  Frame();
  ASSERT_FALSE(Shown("TeamList"));
  struct Case {
    const char* panel;
    bool is_enemy;  // first half: the user's side on the left
  };
  for (const Case c : {Case{"left", false}, Case{"right", true}}) {
    SCOPED_TRACE(c.panel);
    ASSERT_TRUE(harness.TapOn(std::string("LeagueGame2/MatchView/MainUI/Footer/Scoreboard/") +
                              c.panel + "/touch"));
    ASSERT_TRUE(panels.IsTeamListOpen());
    EXPECT_EQ(list.IsEnemySide(), c.is_enemy);
    EXPECT_EQ(Shown("TeamList/_case_MyTeam"), !c.is_enemy);
    EXPECT_EQ(Shown("TeamList/_case_EnemyTeam"), c.is_enemy);
    const std::vector<Chara*>& side = c.is_enemy ? pitch.GetEnemyAry() : pitch.GetPlayerAry();
    EXPECT_EQ(list.GetGaugeCount(), side.size());
    ASSERT_FALSE(side.empty());

    // The open list follows a stamina change by itself.
    side.front()->SetStamina(7);
    for (int i = 0; i < 120; ++i) {
      view->UpdateFrame(FRAME_SECONDS);
      harness.Step();
    }
    engine::SceneObject* first = screen->Find("TeamList/chara_list/base_pos")->children().front();
    EXPECT_FLOAT_EQ(first->GetComponent<CharaGauge>()->GetBar()->Val(), 7.0f);
    if (!c.is_enemy) {
      // Its dimmer takes the taps meant for the match under it.
      ASSERT_TRUE(harness.TapOn("LeagueGame2/MemberChangeButton"));
      EXPECT_FALSE(view->GetMemberChange().IsOpen());
      EXPECT_TRUE(panels.IsTeamListOpen());
      testsupport::Screenshot shot{harness.engine()};
      harness.Step();
      EXPECT_NE(shot.Save("shown_match_team_list"), "");
    }
    ASSERT_TRUE(harness.TapOn("LeagueGame2/MatchView/TeamList/Close"));
    EXPECT_FALSE(panels.IsTeamListOpen());
  }
}

TEST_F(ShownMatchTest, AGoalsAnswerShowsOnTheScoreBoardAtOnce) {
  // The first seed whose headless first half has a goal.
  int32_t goal_seed = 0;
  for (int32_t seed = 1; seed <= 60 && goal_seed == 0; ++seed) {
    testing::RecordedGame game{7};
    if (!game.Start(StartResponse(seed))) continue;
    PlayHeadless(game, false);
    const LeaguePitch& pitch = game.game.GetPitch();
    if (pitch.GetTeamScore(0) + pitch.GetTeamScore(1) > 0) goal_seed = seed;
  }
  ASSERT_NE(goal_seed, 0) << "no seed scores in the first half";
  Start(StartResponse(goal_seed));
  ASSERT_TRUE(FramesUntil([&] { return g.Last(LeagueRequestPath::GOAL_SCORE) != nullptr; }, 40000));
  const Posted& goal = *g.Last(LeagueRequestPath::GOAL_SCORE);
  const int32_t turn = Turns();
  // The server's count stands, whatever the client counted.
  const Dict answer{{"score_1p", 4}, {"score_2p", 3}};
  g.game.OnResponse(goal.key, &answer);
  ASSERT_EQ(Turns(), turn);
  const std::string board = view->GetHud().GetScoreBoard().GetScoreText();
  const bool user_left = !g.game.GetPitch().IsSecondHalf();
  EXPECT_NE(board.find(user_left ? " 4 - 3 " : " 3 - 4 "), std::string::npos) << board;
}

}  // namespace
}  // namespace LeagueGame2
