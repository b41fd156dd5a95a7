// The cancel dialog of the program's shown match, by taps and the back key: no, close and the
// back key close it and the cut-ins go on; yes abandons the match behind a loading panel and
// goes home, with no first-half or result request.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "tests/match/presentation/view/shown/ShownViewFixture.h"
#include "ui/back/BackButtonCtrl.h"

namespace LeagueGame2 {
namespace {

using testing::kCancel;

class ShownMatchDialogsTest : public ShownViewTest {};

TEST_F(ShownMatchDialogsTest, TheBackKeyAndTheCancelDialogsButtonsCloseItAndYesAbandonsTheMatch) {
  LeagueGame2* game = Load();
  ASSERT_NE(game, nullptr);
  LeagueCutInStage& stage = game->GetParts().GetCutInStage();
  EXPECT_FALSE(Shown(kCancel)) << "hidden at the start";
  // The back key opens it over a paused cut-in, and closes it again.
  h.PressBack();
  EXPECT_TRUE(Shown(kCancel));
  EXPECT_TRUE(game->IsCancelDlgOpen());
  EXPECT_TRUE(stage.IsDemoPause());
  h.PressBack();
  EXPECT_FALSE(Shown(kCancel));
  EXPECT_FALSE(stage.IsDemoPause());
  for (const char* close : {LeagueGameDialogs::CANCEL_NO, LeagueGameDialogs::CANCEL_CLOSE}) {
    SCOPED_TRACE(close);
    h.PressBack();
    ASSERT_TRUE(Shown(kCancel));
    ASSERT_TRUE(h.TapOn(kCancel + close));
    h.Step();
    EXPECT_FALSE(Shown(kCancel));
    EXPECT_FALSE(game->IsCancelDlgOpen());
    EXPECT_FALSE(stage.IsDemoPause());
    // Its back-key entry went with it: the next press opens it again.
    h.PressBack();
    EXPECT_TRUE(Shown(kCancel));
    h.PressBack();
  }
  EXPECT_EQ(Calls(LeagueRequestPath::CANCEL), 0u);

  h.PressBack();
  ASSERT_TRUE(h.TapOn(kCancel + LeagueGameDialogs::CANCEL_YES));
  h.Step();
  EXPECT_FALSE(Shown(kCancel));
  EXPECT_TRUE(GameLib::GameMgr::GetInstance()->IsLoadingPanel()) << "until the scene ends";
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton());
  ASSERT_TRUE(ReachScene(testing::HOME_SCENE_V5));
  EXPECT_EQ(Calls(LeagueRequestPath::CANCEL), 1u);
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetLeagueState(), LeagueGame2::LEAGUE_STATE_NONE);
  EXPECT_EQ(Calls(LeagueRequestPath::END_FIRST_HALF), 0u);
  EXPECT_EQ(Calls(LeagueRequestPath::RESULT), 0u);
  EXPECT_TRUE(StepUntil([] { return !GameLib::GameMgr::GetInstance()->IsLoadingPanel(); }))
      << "the loading panel goes with the match scene";
  EXPECT_TRUE(GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton());
}

}  // namespace
}  // namespace LeagueGame2
