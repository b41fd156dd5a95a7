// The shown match's cut-in details and its event-run hooks: the banner's text for a table of
// cut-in records, a duel's banner with its players and rate and the battle display while it
// shows (screenshot), the score board following the turns, and the dribble-joint cut-in ended
// by the next event; detached, the screen's hooks are gone.

#include <gtest/gtest.h>

#include <string>

#include "data/skill/SkillDataActive.h"
#include "match/presentation/view/cutin/CutInDetailText.h"
#include "match/sim/Chara.h"
#include "tests/match/presentation/demo/DemoFixture.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using testing::StartResponse;

TEST(CutInDetailTextTest, TellsWhatTheCutInShowsNeverItsId) {
  const auto abe_chara = demotest::NamedChara("Abe", false);
  const auto ito_chara = demotest::NamedChara("Ito", true);
  const auto ueda_chara = demotest::NamedChara("Ueda", true);
  Chara& abe = *abe_chara;
  Chara& ito = *ito_chara;
  Chara& ueda = *ueda_chara;
  const auto skill = std::dynamic_pointer_cast<SkillDataActive>(
      testing::ActiveSkill(7, SkillDataActive::SKILL_TYPE::DRIBBLE, 1, 5, "Cyclone"));
  ASSERT_NE(skill, nullptr);
  struct Case {
    EventDemo demo;
    std::string want;
  };
  const Case cases[] = {
      {EventDemo::Named("kick_off", false, 0), ""},
      {EventDemo::Named("offence_2", true, 0).SetDemo_1P({&abe}).SetDemo_2P({&ito, &ueda}),
       "Abe vs Ito, Ueda"},
      {EventDemo::Named("pass_low_cut_fail", false, 0)
           .SetDemo_2P({&ueda})
           .SetDemoTitle("Intercept")
           .SetSuccessPer(625),
       "Ueda\nIntercept  62.5%"},
      {EventDemo::Named("sliding_fail", false, 0).SetSuccessPer(5), "0.5%"},
      {EventDemo::Named("sp_dribble_00", false, 0)
           .SetDemo_1P({&abe})
           .SetDemoTitle("Cyclone")
           .SetSkill(&abe, skill.get(), 300),
       "Abe\nCyclone\nSkill: Cyclone (Abe)"},
      // A null skill leaves the cut-in without one.
      {EventDemo::Named("pass_hi_start", false, 0).SetDemo_1P({&abe}).SetSkill(&abe, nullptr, 300),
       "Abe"},
  };
  for (const Case& c : cases) EXPECT_EQ(CutInDetailText(c.demo), c.want) << c.demo.name;
  EXPECT_EQ(FormatSuccessPer(1000), "100.0%");
  EXPECT_EQ(FormatSuccessPer(0), "0.0%");
}

class ShownCutInTest : public ShownMatchTest {
 protected:
  MatchEventPresenter& Presenter() { return view->GetPresenter(); }
};

TEST_F(ShownCutInTest, ADuelsBannerShowsItsPlayersAndRateWithTheBattleDisplay) {
  Start(StartResponse(SEED));
  ASSERT_TRUE(
      FramesUntil([&] { return Presenter().GetShownDemo().success_per.has_value(); }, 20000))
      << "a duel's cut-in with a rate";
  const EventDemo& demo = Presenter().GetShownDemo();
  const std::string text = Presenter().GetBannerText();
  EXPECT_EQ(text, CutInDetailText(demo));
  const Chara* performer = !demo.chara_2p.empty() ? demo.chara_2p[0] : demo.chara_1p.at(0);
  EXPECT_NE(text.find(performer->GetName()), std::string::npos) << text;
  EXPECT_NE(text.find(FormatSuccessPer(*demo.success_per)), std::string::npos) << text;
  EXPECT_TRUE(Shown("BattleUI")) << "the battle display comes with the duel";
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("shown_cut_in_details"), "");
  // Held at game speed, then over: the display goes with it.
  ASSERT_TRUE(FramesUntil(
      [&] { return !Presenter().GetShownDemo().success_per.has_value() || !Shown("BattleUI"); },
      600));
  if (!Presenter().GetShownDemo().success_per.has_value()) {
    EXPECT_EQ(Shown("BattleUI"), Presenter().GetShownDemo().gauge_2p.chara != nullptr &&
                                     Presenter().GetShownDemo().gauge_1p.chara != nullptr);
  }
}

TEST_F(ShownCutInTest, TheScoreBoardFollowsTheTurnsUntilTheScreenIsDetached) {
  Start(StartResponse(SEED));
  MatchScoreBoard& board = view->GetHud().GetScoreBoard();
  const LeagueStartData& start = g.game.GetStartData();
  const std::string names = GetScoreBoardTeamName(start.GetMyTeamName()) + " 0 - 0 " +
                            GetScoreBoardTeamName(start.GetTargetTeamName());
  EXPECT_EQ(board.GetTimeText(), "1st 00:00");
  EXPECT_EQ(board.GetScoreText(), names);
  ASSERT_TRUE(FramesUntil([&] { return Turns() >= 2; }, 20000));
  ASSERT_LT(Turns(), Def::TURN_LIMIT);
  // Refreshed as the turn steps, not a frame later.
  EXPECT_EQ(board.GetTimeText(), "1st " + GetScoreBoardTimeText(Turns()).substr(0, 5));
  const std::string shown = board.GetTimeText();
  view->Detach();
  const int32_t turns = Turns();
  for (int i = 0; i < 20000 && Turns() == turns; ++i) g.game.Step();
  ASSERT_GT(Turns(), turns);
  EXPECT_EQ(board.GetTimeText(), shown) << "a detached screen is not refreshed";
}

TEST_F(ShownCutInTest, TheNextEventEndsTheDribbleJointCutIn) {
  Start(StartResponse(SEED));
  ASSERT_TRUE(FramesUntil([&] { return Presenter().IsDribbleJointUp(); }, 20000));
  EXPECT_EQ(Presenter().GetShownDemoName(), "dribble_joint");
  // The holder's name, not the cut-in's id.
  EXPECT_EQ(Presenter().GetBannerText(), Presenter().GetShownDemo().chara_1p.at(0)->GetName());
  const int64_t events = g.log->GetEventCount();
  ASSERT_TRUE(FramesUntil([&] { return !Presenter().IsDribbleJointUp(); }, 20000));
  // Ended as the turn's run took its first event, before that event's end.
  EXPECT_LE(g.log->GetEventCount(), events + 1);
  // The next cut-in takes the screen once its pictures' loads have ended.
  EXPECT_TRUE(FramesUntil([&] { return Presenter().GetShownDemoName() != "dribble_joint"; }, 2000));
}

}  // namespace
}  // namespace LeagueGame2
