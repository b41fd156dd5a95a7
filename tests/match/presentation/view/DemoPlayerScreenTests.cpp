// The developer demo player on the shown match (developer builds only): the tool panel made
// from its template, its buttons and the keyboard moving through the records, mirroring,
// auto-next, the info line, and a demo without animations standing in as a banner for its hold
// time.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonConfig.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/SkillDemoId.h"
#include "match/presentation/view/demo/DemoPlayerCutIn.h"
#include "match/presentation/view/demo/DemoPlayerScreen.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "tests/match/presentation/demo/DemoFixture.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/PictureServer.h"

namespace LeagueGame2 {
namespace {

// More than the 100 a skip moves, so the skips land inside the list.
constexpr int32_t kRecordCount = 150;
constexpr const char* kPanel = "DemoPlayer/DemoToolObj/Obj/";

class DemoPlayerScreenTest : public ShownMatchTest {
 protected:
  void SetUp() override {
    ShownMatchTest::SetUp();
    if (!IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  }
  void TearDown() override {
    // The demo on the stage goes before the screen's demo player does.
    if (screen) screen->Bind(nullptr);
    ShownMatchTest::TearDown();
  }

  // `kRecordCount` records "rec_{i}" named "name_{i}" with the main animation "main_{i}".
  static Dict Records() {
    Dict list;
    for (int32_t i = 0; i < kRecordCount; ++i) {
      list.Set(std::to_string(i), demotest::Entry({{"demo_type", "0"},
                                                   {"demo_name", "name_" + std::to_string(i)},
                                                   {"demo_id", "rec_" + std::to_string(i)},
                                                   {"main_id", "main_" + std::to_string(i)}}));
    }
    return list;
  }
  // The match in the demo player mode with the screen bound, the records, and the first demo
  // playing.
  // `started` tells when the demo player has got far enough; by default its first demo plays.
  void StartDemoPlayer(const Dict& records = Records(), std::function<bool()> started = {}) {
    demo_root = engine::CreateObject("DemoPlayer");
    screen = std::make_unique<DemoPlayerScreen>(g.game, demo_root);
    g.game.SetDemoPlayerMode(DEMO_PLAYER_MODE::DEMO_PLAYER, screen.get(), nullptr);
    Start(testing::StartResponse(SEED));
    screen->Bind(view.get());
    ASSERT_EQ(view->GetDemoLeague().GetDemoDataMgr()->AddMetaData_from_InfoData(records), 0);
    if (!started) started = [&] { return screen->GetShownDemo() != nullptr; };
    ASSERT_TRUE(DemoFramesUntil(started, 300));
  }
  void DemoFrame() {
    Frame();
    screen->UpdateFrame(FRAME_SECONDS);
  }
  // As FramesUntil, with the demo player's frames.
  bool DemoFramesUntil(const std::function<bool()>& done, int max_frames) {
    return FramesUntil(done, max_frames, [this] { DemoFrame(); });
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<no label at " + path + ">";
  }
  std::string Info() { return Text(std::string(kPanel) + "info"); }
  std::string Banner() { return Text("LeagueGame2/MatchView/DemoPlayerBanner"); }
  // The record the info line names once the next demo has started (each restart clears the
  // demo a frame or more before the next one plays).
  std::string NextInfo() {
    EXPECT_TRUE(DemoFramesUntil([&] { return screen->GetShownDemo() == nullptr; }, 60));
    EXPECT_TRUE(DemoFramesUntil([&] { return screen->GetShownDemo() != nullptr; }, 60));
    return Info();
  }
  static std::string InfoOf(int32_t index) {
    return "setup. No." + std::to_string(index) + " rec_" + std::to_string(index);
  }

  engine::SceneObject* demo_root = nullptr;
  std::unique_ptr<DemoPlayerScreen> screen;
};

TEST_F(DemoPlayerScreenTest, TheShippedPanelShowsAndNamesTheFirstRecord) {
  StartDemoPlayer();
  ASSERT_NE(screen->GetToolPanel().GetRoot(), nullptr);
  EXPECT_TRUE(engine::FindObject(std::string(kPanel) + "info") != nullptr) << "\"Obj\" shown";
  EXPECT_EQ(Info(), InfoOf(0));
  EXPECT_EQ(Text(std::string(kPanel) + "next_skip/text"), "100 >>");
  // No animation is served: the banner stands in with the demo's ids and performers.
  ASSERT_TRUE(screen->GetShownDemo()->IsStandIn());
  const std::string banner = Banner();
  EXPECT_EQ(banner.rfind("No.0 rec_0  (name_0)\nmain_0\n", 0), 0u) << banner;
  EXPECT_NE(banner.find("PlayerNum 0:0\n"), std::string::npos) << banner;
  EXPECT_EQ(engine::FindObject("LeagueGame2/UIItem/GameSpeed")->localPosition().z, -9.0f);
  EXPECT_EQ(g.game.GetPitch().GetTurnCnt(), 0) << "no turn is played";
}

TEST_F(DemoPlayerScreenTest, EachButtonRecordsItsKeys) {
  // In turn from the first record.
  const struct {
    const char* button;
    int32_t index;
  } presses[] = {
      {"left_btn", kRecordCount - 1},  // below the first: the last
      {"right_btn", 0},                // past the last: the first
      {"next_skip", 100},
      {"prev_skip", 0},
      {"prev_skip", kRecordCount - 1},  // below the first by a skip: the last
      {"right_btn", 0},
      // Turning auto-next on moves one record at once, turning it off replays the record.
      {"auto_next", 1},
      {"auto_next", 1},
  };
  StartDemoPlayer();
  for (const auto& press : presses) {
    SCOPED_TRACE(press.button);
    ASSERT_TRUE(harness.TapOn(std::string(kPanel) + press.button));
    EXPECT_EQ(NextInfo(), InfoOf(press.index));
  }
}

TEST_F(DemoPlayerScreenTest, MirroringShowsOnTheNextDemo) {
  StartDemoPlayer();
  EXPECT_EQ(Banner().find("mirrored"), std::string::npos);
  ASSERT_TRUE(harness.TapOn(std::string(kPanel) + "rev_btn"));
  EXPECT_EQ(NextInfo(), InfoOf(0)) << "the same record, mirrored";
  EXPECT_NE(Banner().find("mirrored"), std::string::npos) << Banner();
  harness.PressKey(engine::Key::Down);
  NextInfo();
  EXPECT_EQ(Banner().find("mirrored"), std::string::npos) << "flipped back";
}

TEST_F(DemoPlayerScreenTest, TheKeyboardMovesByOneTenAndAHundredWithWraps) {
  StartDemoPlayer();
  engine::Input& input = harness.engine().input();
  harness.PressKey(engine::Key::Left);
  EXPECT_EQ(NextInfo(), InfoOf(kRecordCount - 1)) << "below the first wraps to the last";
  harness.PressKey(engine::Key::Right);
  EXPECT_EQ(NextInfo(), InfoOf(0)) << "past the last wraps to the first";
  // Control held while the demo plays, released before the arrow: still applied.
  // (a key goes down or up at the start of the next frame).
  input.KeyDown(engine::Key::LeftControl);
  DemoFrame();
  DemoFrame();
  input.KeyUp(engine::Key::LeftControl);
  DemoFrame();
  harness.PressKey(engine::Key::Right);
  EXPECT_EQ(NextInfo(), InfoOf(10));
  // Shift wins over Control.
  input.KeyDown(engine::Key::RightShift);
  input.KeyDown(engine::Key::RightControl);
  DemoFrame();
  harness.PressKey(engine::Key::Right);
  input.KeyUp(engine::Key::RightShift);
  input.KeyUp(engine::Key::RightControl);
  EXPECT_EQ(NextInfo(), InfoOf(110));
}

TEST_F(DemoPlayerScreenTest, AnEndedDemoReplaysOrMovesOnWithAutoNext) {
  StartDemoPlayer();
  // The stand-in holds for its time at the game speed, then the same record plays again.
  const float rate = g.game.GetParts().GetGameSpeed().GetGameSpeedRate();
  const int frames = static_cast<int>(BannerCutIn::HOLD_SECONDS / (FRAME_SECONDS * rate));
  for (int i = 0; i < frames / 2; ++i) {
    DemoFrame();
    ASSERT_NE(screen->GetShownDemo(), nullptr) << "held at frame " << i;
  }
  EXPECT_EQ(NextInfo(), InfoOf(0));
  harness.PressKey(engine::Key::A);
  EXPECT_EQ(NextInfo(), InfoOf(1)) << "turned on: one record at once";
  EXPECT_EQ(NextInfo(), InfoOf(2)) << "and one more at each end";
  // With auto-next a key moves one record more than it asks for.
  harness.PressKey(engine::Key::Right);
  EXPECT_EQ(NextInfo(), InfoOf(4));
}

TEST_F(DemoPlayerScreenTest, ASkillCutInLoadsItsAnimationsUnderItsIdUntilTheNextDemo) {
  const std::string skill = "sp_shoot_0012_01";
  Dict list;
  list.Set("0", demotest::Entry({{"demo_type", "2"}, {"demo_name", "skill"}, {"demo_id", skill}}));
  // Not a skill type and effect id: nothing to load, the demo plays anyway.
  list.Set("1", demotest::Entry({{"demo_type", "2"}, {"demo_name", "odd"}, {"demo_id", "sp_x"}}));
  // Not installed: asked of the asset server, which answers late that it has none.
  testsupport::PictureServer pictures;
  const auto parsed = ParseSkillDemoId(skill);
  ASSERT_TRUE(parsed);
  const std::string bundle =
      GameLib::GameAssetMgr::GetPath_LeagueSkillSsp(parsed->skill_type_name, parsed->effect_id);
  const std::string path = "/" + CommonConfig::PLATFORM_NAME + "/" + bundle;
  auto asks = std::make_shared<std::atomic<int>>(0);
  testsupport::LoopbackResponse late;
  late.handler = [asks](const testsupport::LoopbackRequest&) {
    ++*asks;
    return testsupport::LoopbackResponse("", 404).Delay(300);
  };
  pictures.server.Serve("GET", path, late);
  auto& bank = GameLib::GameAssetMgr::GetInstance()->GetAssetBank();
  auto held = [&] { return bank.RefCount(GameLib::GameAssetMgr::ASSET_TYPE_SSP, bundle); };

  StartDemoPlayer(list, [&] { return held() == 1; });
  EXPECT_EQ(Info(), "setup. No.0 " + skill);
  EXPECT_EQ(screen->GetShownDemo(), nullptr) << "the demo waits for the answer";
  ASSERT_TRUE(DemoFramesUntil([&] { return screen->GetShownDemo() != nullptr; }, 300));
  EXPECT_TRUE(screen->GetShownDemo()->IsStandIn()) << "played without its animations";
  EXPECT_EQ(held(), 0) << "nothing held for a bundle that is not there";
  EXPECT_EQ(asks->load(), 1);

  // Played again after it ends, the demo does not wait on the same answer again.
  for (int replay = 0; replay < 3; ++replay) {
    EXPECT_EQ(NextInfo(), "setup. No.0 " + skill);
    EXPECT_TRUE(screen->GetShownDemo()->IsStandIn());
  }
  EXPECT_EQ(asks->load(), 1) << "asked once for the demo";

  harness.PressKey(engine::Key::Right);
  EXPECT_EQ(NextInfo(), "setup. No.1 sp_x");
  EXPECT_EQ(bank.GetNode(GameLib::GameAssetMgr::ASSET_TYPE_SSP, bundle), nullptr);
  // Back on it, the bundle is known to be missing for the run: played without it at once, the
  // server not asked again.
  harness.PressKey(engine::Key::Left);
  EXPECT_TRUE(DemoFramesUntil([&] { return Info() == "setup. No.0 " + skill; }, 300));
  for (int frame = 0; frame < 30; ++frame) DemoFrame();
  EXPECT_EQ(asks->load(), 1);
}

TEST_F(DemoPlayerScreenTest, ScreenshotOfThePanelOverTheMatch) {
  StartDemoPlayer();
  testsupport::Screenshot shot(harness.engine());
  DemoFrame();
  DemoFrame();
  EXPECT_NE(shot.Save("demo_player_panel"), "");
}

}  // namespace
}  // namespace LeagueGame2
