// The shoot-out dialog: its parts follow the board's calls, the skip button works only once the
// playback shows it, and a picture of the dialog between kicks and at the end.

#include <gtest/gtest.h>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/setpiece/PKDialog.h"
#include "tests/match/scene/HeadlessHalf.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

class PKDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.MakeCamera();
    KstRandom values(3);
    ASSERT_EQ(pitch.CreateSide(false, testing::SeededCards(11, 100, values)), "");
    ASSERT_EQ(pitch.CreateSide(true, testing::SeededCards(11, 200, values)), "");
    pitch.SetupSides(testing::Slots442(true), testing::Slots442(false), true);
    // A forced win: ten kicks, all but the last scored.
    pitch.Set1PWinForce(true);
    pk.SetBoard(&dialog);
    dialog.SetTeamNames("Home FC", "Away United");
    pk.Battle(pitch.GetPlayerAry(), pitch.GetEnemyAry(), true);
    ASSERT_EQ(pk.GetResultData().size(), 10u);
  }
  engine::SceneObject* Part(const std::string& path) { return dialog.GetRoot()->Find(path); }
  std::string Text(const std::string& path) { return Part(path)->GetComponent<TextUnit>()->_text; }

  testsupport::Harness harness;
  LeaguePitch pitch{5};
  PKManager pk{pitch};
  int goto_next = 0;
  PKDialog dialog{pk, 1.0f, engine::CreateObject("Dialog"), [this] { ++goto_next; }};
};

TEST_F(PKDialogTest, ThePartsFollowTheBoard) {
  EXPECT_FALSE(Part("score_bord")->activeSelf());
  EXPECT_FALSE(Part("kicker")->activeSelf());
  EXPECT_EQ(Text("score_bord/team_name_0"), "Home FC");

  pk.SetKickerParam(true, 0);
  const Chara& kicker = *pk.GetResultData()[0]._kicker;
  ASSERT_TRUE(Part("kicker")->activeSelf());
  EXPECT_EQ(Text("kicker/name"), kicker.GetName());
  EXPECT_EQ(Text("kicker/stamina"), dialog.GetBoard().GetKickerPanel().stamina_text);
  int lit = 0;
  for (const char* position : {"FW", "MF", "DF", "GK"}) {
    lit += Part(std::string("kicker/") + position)->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(lit, 1);
  pk.SetKickerParam(false, -1);
  EXPECT_FALSE(Part("kicker")->activeSelf());

  // Between kicks 3 and 4: two log marks and kick 2 as the latest goal.
  pk.SetResultLog(true, false, 3);
  EXPECT_TRUE(Part("score_bord")->activeSelf());
  EXPECT_TRUE(Part("log_0")->activeSelf());
  EXPECT_TRUE(Part("log_1")->activeSelf());
  EXPECT_FALSE(Part("log_2")->activeSelf());
  EXPECT_TRUE(Part("pk_result_o_00")->activeSelf());
  EXPECT_FALSE(Part("pk_result_x_00")->activeSelf());
  EXPECT_EQ(Part("pk_result_o_00")->localPosition(), dialog.GetBoard().GetNowMarks()[1].pos);

  // The final display: the board and every mark shifted, the missed last kick the latest.
  pk.SetResultLog(true, true, 10);
  EXPECT_EQ(Part("score_bord")->localPosition().y, -2.5f);
  EXPECT_TRUE(Part("pk_result_x_00")->activeSelf());
  EXPECT_FLOAT_EQ(Part("log_0")->localPosition().y, 1.45f - 2.5f);
  pk.SetActiveSkipButton(true);
  testsupport::Screenshot shot(harness.engine());
  harness.Step(2);
  EXPECT_NE(shot.Save("pk_dialog_final"), "");

  // The start of a kick: the board and its marks hidden, the kicker shown.
  pk.SetResultLog(false, false, -1);
  EXPECT_FALSE(Part("score_bord")->activeSelf());
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Part("log_" + std::to_string(i))->activeSelf()) << i;
  EXPECT_FALSE(Part("pk_result_x_00")->activeSelf());
  pk.SetKickerParam(true, 1);
  harness.Step(1);
  EXPECT_NE(shot.Save("pk_dialog_kicker"), "");
}

TEST_F(PKDialogTest, SkipWorksOnlyOnceThePlaybackShowsIt) {
  harness.Step(1);
  EXPECT_TRUE(harness.TapOn("Dialog/DialogPK2/skip"));
  harness.Step(2);
  EXPECT_FALSE(pk.skip_flg()) << "still being set up";
  EXPECT_EQ(goto_next, 0);

  pk.SetActiveSkipButton(true);
  harness.Step(1);
  EXPECT_TRUE(harness.TapOn("Dialog/DialogPK2/skip"));
  harness.Step(2);
  EXPECT_TRUE(pk.skip_flg());
  EXPECT_EQ(goto_next, 1);

  pk.SetActiveSkipButton(false);
  EXPECT_FALSE(Part("skip")->activeSelf());
}

}  // namespace
}  // namespace LeagueGame2
