// The download scene's size text and next button, and the mini game's draws, hits, caps and
// digit displays.
#include <gtest/gtest.h>
#include "display/text/Marquee.h"
#include "display/text/TextUnit.h"

#include <string>

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "display/anim/SSPUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "startup/download/DownLoadSceneManager.h"
#include "startup/download/DownLoadingBalls.h"
#include "startup/download/DownLoadingBtn.h"
#include "startup/download/DownLoadingNumUnit.h"
#include "startup/download/DownLoadingPanelEnemy.h"
#include "startup/download/DownloadingManager.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/LoopbackServer.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using namespace Downloading;

// Tests the download scene's text and its mini game, from static rules to the whole scene prefab.
// The rule tests build a bare DownloadingManager and set its fields or call its scoring methods
// directly; the last ones instantiate the prefabs and step frames to see taps, animations and
// digits. The account's stored heart total links the parts: it sets how many hearts a play can
// win, the ticker counts that down, and the next button writes the result back to UserData.
class MiniGame : public startuptest::StartupTest {
 protected:
  void TearDown() override {
    // The manager's instance is forgotten and the scene singletons are removed before the base
    // fixture is torn down, so the next test doesn't meet this one's game.
    DownloadingManager::ForgetInstance();
    SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
    StartupTest::TearDown();
  }
  // Forgetting the old instance first lets one test make several games in a row, as the loop over
  // stored totals does. The fixed seed makes the random draws repeat from run to run.
  DownloadingManager* NewGame() {
    DownloadingManager::ForgetInstance();
    auto* game = engine::CreateObject("minigame")->AddComponent<DownloadingManager>();
    game->SetSeed(5);
    return game;
  }
  // Makes a ball with only the two fields set that matter for a hit, its kind and its flight
  // state; it belongs to no lane.
  static DownloadingKickBall* Ball(int32_t type) {
    auto* ball = engine::CreateObject("ball")->AddComponent<DownloadingKickBall>();
    ball->set_ball_type = type;
    ball->_kick_flg = false;  // in flight
    return ball;
  }
};

TEST(DownloadSize, MegabytesFromOneMebibyteOnWithOneDecimal) {
  // The unit follows the byte count and not the rounded text: 1048575 bytes is one short of a
  // mebibyte, so it stays in KB though it rounds to 1,024.0. 50000 extra bytes are 0.048 MB and
  // round down to 5.0, while 52429 are just over 0.05 and round up to 5.1.
  struct Case {
    int64_t bytes;
    const char* text;
  } cases[] = {{1048575, "1,024.0KB"},
               {1048576, "1.0MB"},
               {1536, "1.5KB"},
               {5 * 1048576 + 50000, "5.0MB"},
               {5 * 1048576 + 52429, "5.1MB"},
               {1258291200, "1,200.0MB"}};
  for (const Case& c : cases) EXPECT_EQ(DownLoadSceneManager::SizeText(c.bytes), c.text) << c.bytes;
  EXPECT_EQ(DownLoadSceneManager::ConfirmText(1048576),
            "A download of approximately\n 1.0MB is required.\n\nStart download?");
}

TEST_F(MiniGame, BallsGetRarerKindsAsTheHitsGrow) {
  // The limits are inclusive: without hits, 50 is still gold and 250 still pink. With ten hits, 54
  // and 270 count as gold and pink, though both lie past the limits for no hits.
  struct Case {
    float draw;
    int32_t hits;
    int32_t type;
  } cases[] = {{50, 0, kGoldBall},       {50.1f, 0, kPinkBall}, {250, 0, kPinkBall},
               {250.1f, 0, kNormalBall}, {54, 10, kGoldBall},   {270, 10, kPinkBall},
               {999, 100, kNormalBall}};
  for (const Case& c : cases)
    EXPECT_EQ(DownloadingManager::BallTypeFor(c.draw, c.hits), c.type) << c.draw << " " << c.hits;
  DownloadingManager* game = NewGame();
  // The time falls in steps and not evenly: 9 hits still give 5 seconds, 15 give 4, and 40 and 45
  // both give 1.
  struct Travel {
    int32_t hits;
    float seconds;
  } travels[] = {{0, 5}, {9, 5}, {15, 4}, {40, 1}, {45, 1}};
  for (const Travel& t : travels) {
    game->hit_num = t.hits;
    EXPECT_FLOAT_EQ(game->TravelTime(), t.seconds) << t.hits;
  }
}

TEST_F(MiniGame, HeartsByTheTableAndCappedByTheAccountsTotal) {
  // The total is stored before the game is made, and the cap is what is left up to 100: 100 - 30 =
  // 70.
  UserData::setMinigameVHeart(30);
  DownloadingManager* game = NewGame();
  EXPECT_EQ(game->getMaxVHeart(), 70);
  game->setState(1);
  h.Step();
  ASSERT_EQ(game->normalPanels().size(), 1u) << "the first panel comes in the first frame";
  DownLoadingPanelEnemy* panel = game->normalPanels()[0].get();
  panel->SetRow(3, 1);  // -1: a heart
  game->Hit(*panel, *Ball(kPinkBall));
  EXPECT_EQ(game->get_heart, 2);
  // The row is set again so that the second hit meets the same heart panel as the first and only
  // the ball differs.
  panel->SetRow(3, 1);
  game->Hit(*panel, *Ball(kGoldBall));
  EXPECT_EQ(game->get_heart, 2 + 11 + 1) << "11 from the gold ball, 1 more through the all-hit";
  // 30 stored and 14 won in this play make 44.
  EXPECT_EQ(game->getHeartNum(), 44) << "the account's total with this play's hearts";
  // 20 * 10 hearts would be far over the 70 allowed, and 20 * 9000 points below would be 180000,
  // so both loops run well into their caps.
  for (int i = 0; i < 20; ++i) game->addHeart(10);
  EXPECT_EQ(game->get_heart, 70);
  for (int i = 0; i < 20; ++i) game->addPoint(9000);
  EXPECT_EQ(game->getPoint(), 99999);

  // The total is limited to 0..100 before it is subtracted: 150 counts as 100 and leaves 0, and
  // -20 counts as 0 and leaves 100.
  struct Stored {
    int32_t total;
    int32_t cap;
  } stored[] = {{100, 0}, {150, 0}, {-20, 100}};
  for (const Stored& s : stored) {
    UserData::setMinigameVHeart(s.total);
    EXPECT_EQ(NewGame()->getMaxVHeart(), s.cap)
        << "a stored total of " << s.total << " reads as 0..100";
  }
}

// The ticker's "Remaining" is what this play can still win: it drops with every heart won and
// stays at 0 once the cap is reached.
TEST_F(MiniGame, TheTickerCountsDownTheHeartsStillToWin) {
  UserData::setMinigameVHeart(30);
  DownloadingManager* game = NewGame();
  engine::SceneObject* ticker = engine::CreateObject("marquee");
  auto* label = ticker->AddComponent<TextUnit>();
  game->_marquee = ticker->AddComponent<Marquee>();
  // The bare object has no prefab wiring, so the ticker is given its label by hand.
  game->_marquee->_text = label;
  const std::string remaining = DownloadingManager::kMessage;
  // The wins add up over the steps from a cap of 70: 5 leaves 65, 0 changes nothing, 60 leaves 5,
  // and of the last 100 only 5 still count, leaving 0.
  const struct {
    int32_t won;
    const char* left;
  } steps[] = {{5, "65"}, {0, "65"}, {60, "5"}, {100, "0"}};
  for (const auto& step : steps) {
    game->addHeart(step.won);
    h.Step();  // the ticker takes a new text on its next frame
    EXPECT_EQ(game->_marquee->GetText(), remaining + step.left) << step.won;
  }
}

TEST_F(MiniGame, TheNextButtonStoresTheResultOnlyOnceTheDownloadAndTheAfterInstallHaveEnded) {
  DownloadingManager* game = NewGame();
  game->get_point = 120;
  game->get_heart = 30;
  game->setMaxVHeart(70);
  engine::SceneObject* next = engine::CreateObject("btn_next");
  next->AddComponent<engine::BoxCollider2D>();
  auto* button = next->AddComponent<DownLoadingBtn>();
  // The inner button doesn't exist until the component has had a frame, so it is checked before
  // the first press.
  h.Step();
  ASSERT_NE(button->_button, nullptr);
  ASSERT_FALSE(DownLoadingBtn::IsInstallDone());
  button->_button->Action();
  EXPECT_EQ(UserData::getMinigameScore(), 0) << "a press before the download ends does nothing";

  // An install with nothing to fetch ends both of its steps.
  server.Answer("/web/install/get_install_info_data.php",
                R"({"res_code":0,"data_ver":"5","cache_val":"2",)"
                R"("cache_val_str":"3,7,1,1,1,1,1,1,1","teams_of_service_ver":"4"})");
  // The empty file list leaves nothing to fetch. Both answers must be in place before
  // StartInstall, which asks for them.
  assets.Serve("GET", "/android/file_list.txt", testsupport::LoopbackResponse(""));
  GameLib::InstallMgr* install = GameLib::InstallMgr::GetInstance();
  install->StartInstall();
  ASSERT_TRUE(StepUntil([install] { return install->IsEndInstall(); }));
  ASSERT_TRUE(install->IsInstallFirstStepEnd() && install->IsInstallSecondStepEnd());
  // The install has ended but the after-install process hasn't been run, so this press shows that
  // the first condition alone isn't enough.
  button->_button->Action();
  EXPECT_EQ(UserData::getMinigameScore(), 0) << "the after-install process still runs";
  auto mgr = GameLib::GameMgr::GetInstance();
  mgr->exeAfterInstallProcess();
  ASSERT_TRUE(StepUntil([mgr] { return mgr->isEndAfterInstall(); }));
  button->_button->Action();
  EXPECT_TRUE(UserData::GetMinigameRewardFlag());
  // The cap of 70 stands for 100 - 70 = 30 hearts held before, and the 30 won bring the total to
  // 60.
  EXPECT_EQ(UserData::getMinigameVHeart(), 60);
  EXPECT_EQ(UserData::getMinigameScore(), 120);
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "caution");
}

TEST_F(MiniGame, ADigitDisplayKeepsNoDigitOfTheNumberBefore) {
  engine::SceneObject* obj = engine::Instantiate("Prefabs/MiniGame/NumUnit");
  ASSERT_NE(obj, nullptr);
  auto* unit = obj->GetComponent<DownLoadingNumUnit>();
  unit->num(12345);
  h.Step();
  for (int place = 0; place < 5; ++place) ASSERT_NE(unit->DigitAt(place), nullptr) << place;
  // Place 0 is the ones digit and place 4 the leftmost, so 12345 has its 1 at place 4.
  EXPECT_EQ(unit->DigitAt(4)->name(), "1(Clone)");
  unit->num(7);
  h.Step();
  EXPECT_NE(unit->DigitAt(0), nullptr);
  for (int place = 1; place < 5; ++place) EXPECT_EQ(unit->DigitAt(place), nullptr) << place;
  size_t digits = 0;
  // Counts the children under p1, p10, p100, p1000 and p10000. DigitAt shows only what the unit
  // still refers to, while this also finds old digit objects left in the scene.
  for (int place = 0; place < 5; ++place)
    digits += obj->Find("p" + std::string(1, '1') + std::string(place, '0'))->children().size();
  EXPECT_EQ(digits, 1u) << "the earlier digits were destroyed";
  int count = 0;
  DownLoadingNumUnit::DigitsOf(1234567, &count);
  EXPECT_EQ(count, 5) << "six digits or more show their first five";
}

TEST_F(MiniGame, ATapOnABallOfTheSceneKicksIt) {
  engine::SceneObject* scene = engine::Instantiate("Prefabs/DownLoad/DownLoadScene");
  ASSERT_NE(scene, nullptr);
  engine::SceneObject* minigame = scene->Find("disp/minigame");
  ASSERT_NE(minigame, nullptr);
  auto* game = minigame->GetComponent<DownloadingManager>();
  auto* ball = minigame->Find("lane0")->GetComponent<DownloadingKickBall>();
  ASSERT_NE(ball, nullptr);
  game->setState(static_cast<int32_t>(DownloadingManager::GAME_STATE::NOW));
  h.Step(2);
  // The flag is true while the ball waits to be kicked. Without this check the expectation after
  // the tap could pass on a ball that was never ready.
  ASSERT_TRUE(ball->_kick_flg);
  // The first lane's ball sits at (-2.6, -1.05): layout (309, 215).
  h.TapAt({309, 215});
  h.Step();
  EXPECT_FALSE(ball->_kick_flg) << "the ball is on its way";
}

}  // namespace

namespace {

TEST_F(MiniGame, TheGamePlaysItsBackgroundEachKicksAnimationAndTheGoldPanelsSparkle) {
  engine::SceneObject* scene = engine::Instantiate("Prefabs/DownLoad/DownLoadScene");
  ASSERT_NE(scene, nullptr);
  auto* game = scene->Find("disp/minigame")->GetComponent<DownloadingManager>();
  ASSERT_NE(game->BackgroundUnit(), nullptr);
  ASSERT_TRUE(game->BackgroundUnit()->AnimationCheckPlay())
      << "the background plays from the start";
  game->setState(static_cast<int32_t>(DownloadingManager::GAME_STATE::NOW));
  h.Step(2);
  for (int lane = 0; lane < 4; ++lane) {
    auto* ball = scene->Find("disp/minigame/lane" + std::to_string(lane))
                     ->GetComponent<DownloadingKickBall>();
    SCOPED_TRACE(lane);
    ball->Kick();
    ASSERT_NE(ball->KickUnit(), nullptr);
    EXPECT_TRUE(ball->KickUnit()->AnimationCheckPlay());
    // rfind with position 0 returns 0 only if the name starts with the animation's name, so
    // anything added after it doesn't matter.
    EXPECT_EQ(ball->KickUnit()->_obj_ssp->name().rfind(
                  DownloadingKickBall::KickAnimation(ball->BallType(), lane), 0),
              0u);
    // Back at its place, the kick's animation goes.
    ASSERT_TRUE(h.StepUntil([ball] { return ball->IsReady(); }, 120));
    EXPECT_FALSE(ball->KickUnit()->_obj);
  }
  // The kind picks the first part of the name and the lane the two-digit end, so lane 2 with a
  // normal ball gives "str_02".
  EXPECT_EQ(DownloadingKickBall::KickAnimation(kNormalBall, 2), "str_02");
  EXPECT_EQ(DownloadingKickBall::KickAnimation(kPinkBall, 0), "slw_00");
  EXPECT_EQ(DownloadingKickBall::KickAnimation(kGoldBall, 3), "shrp_03");
  // The first gold panel comes after 15 seconds, sparkling.
  game->gold_time = game->gold_enemy_gap_f;
  // The gold timer now stands at its gap, so a single frame brings the panel without playing
  // through the wait.
  h.Step();
  ASSERT_EQ(game->goldPanels().size(), 1u);
  ASSERT_NE(game->SparkleUnit(), nullptr);
  EXPECT_TRUE(game->SparkleUnit()->AnimationCheckPlay());
  {
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("download_minigame").empty());
  }
}

}  // namespace
