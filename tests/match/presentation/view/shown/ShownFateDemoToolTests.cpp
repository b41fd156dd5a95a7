// The fate demo test tool on a shown match in its fate demo mode, against a loopback game
// server answering the tool's request and an asset server that serves nothing: both players
// made, their loads ended without what the server lacks (each skill bundle asked for once a
// run), the skill cut-ins played and moved by the arrows, and the overlay (digits-only id
// fields, "enemy" toggles, "Load") restarting the tool with a corrected id. A default build makes
// no tool and sends nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "match/presentation/view/demo/FateDemoOverlay.h"
#include "match/presentation/view/demo/FateDemoPlayerWork.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "net/codec/CodecProviders.h"
#include "net/device/URLSchemeReader.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"
#include "tests/match/presentation/demo/DemoFixture.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/EnvelopeServer.h"

namespace LeagueGame2 {
namespace {

constexpr const char* kTokenPath = "/web/token/get_token.php";
constexpr const char* kFatePath = "/web/test/debug_get_league_fate_data.php";

// The players the stand-in server knows, by chara id.
std::string PlayerJson(const std::string& id, const std::string& name) {
  return "\"" + id + "\":{\"chara_id\":" + id + ",\"name\":\"" + name +
         "\",\"rarity\":3,\"shoot\":120,\"dribble\":110,\"pass\":100,\"technic\":90,"
         "\"stamina\":400}";
}

class ShownFateDemoToolTest : public ShownMatchTest {
 protected:
  void SetUp() override {
    ShownMatchTest::SetUp();
    engine::Files::SetDataDir(data.path());
    Common::set_web_domain(server.BaseUrl());
    Common::SetWebFolder("");
    CommonConfig::set_asset_domain(assets.Url("/"));
    HttpRequest2::ResetStatics();
    GameLib::DataRequestPool::Reset();
    URLSchemeReader::Init();
    HttpRequest2Hooks hooks;
    hooks.is_game_mgr_created = [] { return true; };
    hooks.update_system_respons = [](Dict&) { return ReadStatus(); };
    hooks.user_id = [] { return 4711; };
    HttpRequest2::SetHooks(std::move(hooks));
    server.Answer(kTokenPath, R"({"res_code":0,"token":"TOK"})");
    // Answers the ids it knows; an unknown one is left out of "chara_data_ary".
    server.Handle(kFatePath, [this](const testsupport::EnvelopeServer::Call& call) {
      const std::string ids = call.Field("chara_id_ary").value_or("");
      std::string players;
      for (const auto& [id, name] : {std::pair<std::string, std::string>{"3001", "Alpha"},
                                     {"3002", "Beta"},
                                     {"3003", "Gamma"}}) {
        if (ids.find(id) == std::string::npos) continue;
        players += (players.empty() ? "" : ",") + PlayerJson(id, name);
      }
      return server.TextAnswer(R"({"res_code":0,"game_comment_data":{},"chara_data_ary":{)" +
                               players + "}}");
    });
  }
  void TearDown() override {
    HttpRequest2::SetHooks({});
    HttpRequest2::ResetStatics();
    GameLib::DataRequestPool::Reset();
    CommonConfig::ResetDomain();
    Common::SetWebFolder("web/php/");
    engine::Files::SetDataDir("");
    ShownMatchTest::TearDown();
  }

  // The match in the fate demo mode with its screen, the demo lists holding three skill
  // cut-ins among other records.
  void StartFateMode() {
    bool is_fate_asked = false;
    g.game.SetDemoPlayerMode(DEMO_PLAYER_MODE::FATE_PLAYER, nullptr,
                             [&is_fate_asked] { is_fate_asked = true; });
    Start(testing::StartResponse(SEED));
    // Outside a developer build the mode is a normal match.
    ASSERT_EQ(is_fate_asked, IsDeveloperBuild());
    auto record = [](const char* name, const char* id) {
      return demotest::Entry({{"demo_type", "2"}, {"demo_name", name}, {"demo_id", id}});
    };
    view->GetDemoLeague().GetDemoDataMgr()->AddMetaData_from_InfoData(
        demotest::File({record("shoot_a", "sp_shoot_1"), record("kick", "kick_off"),
                        record("pass_b", "sp_pass_2"), record("dribble_c", "sp_dribble_3")}));
    shot = std::make_unique<testsupport::Screenshot>(harness.engine());
    view->StartFateDemoTool();
  }
  FateDemoPlayerWork& Tool() { return *view->GetFateDemoTool(); }
  // Frames of the match and its screen with real pauses: the servers answer on their own
  // threads.
  bool FramesUntilAnswered(const std::function<bool()>& done) {
    return harness.StepUntilRealtime([&] {
      g.game.Step();
      view->UpdateFrame(FRAME_SECONDS);
      return done();
    });
  }
  bool Playing(const std::string& name) {
    return FramesUntilAnswered([&] {
      return Tool().GetRoutine().IsDemoActive() && Tool().GetScreen().IsBannerShown() &&
             view->GetPresenter().GetShownDemoName() == name;
    });
  }
  // A tap at the centre of an overlay rect (screen pixels, y down).
  void TapOverlay(const engine::Rect& rect) {
    harness.TapAtScreen({rect.x + rect.w / 2, 640.0f - (rect.y + rect.h / 2)});
  }
  // Focuses the field, empties it and types the text.
  void TypeInto(const engine::Rect& field, const std::string& text) {
    TapOverlay(field);
    for (int i = 0; i < FATE_ID_MAX_LENGTH; ++i) harness.PressKey(engine::Key::Backspace);
    harness.engine().input().TextInput(text);
    harness.Step();
  }
  void ReleaseKey(engine::Key key) {
    harness.engine().input().KeyDown(key);
    Frame();
    harness.engine().input().KeyUp(key);
    Frame();
  }
  // The asset server has none of the skill bundles; how often it was asked for one.
  size_t SkillBundleAsks() const {
    size_t count = 0;
    for (const auto& request : assets.Requests())
      count += request.path.find("league_skill_ssp") != std::string::npos ? 1 : 0;
    return count;
  }
  std::string SentIds() {
    const auto calls = server.Calls(kFatePath);
    return calls.empty() ? std::string() : calls.back().Field("chara_id_ary").value_or("");
  }

  bool ciphers = (InstallCodecProviders(), true);
  testsupport::EnvelopeServer server{Common::REQUEST_ENCRYPT_STR(), Common::RESPONSE_ENCRYPT_STR()};
  testsupport::LoopbackServer assets;
  testsupport::TempFolder data;
  std::unique_ptr<testsupport::Screenshot> shot;
};

TEST_F(ShownFateDemoToolTest, LoadsBothPlayersPlaysTheSkillCutInsAndRestartsFromTheOverlay) {
  if (!IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  StartFateMode();
  ASSERT_NE(view->GetFateDemoTool(), nullptr);
  ASSERT_TRUE(Playing("shoot_a")) << Tool().GetRoutine().GetError();
  EXPECT_EQ(SentIds(), "3001,3002");
  EXPECT_FALSE(server.Calls(kTokenPath).empty()) << "the request carries a token";
  const FateDemoScreen& screen = Tool().GetScreen();
  ASSERT_NE(screen.GetChara(0), nullptr);
  ASSERT_NE(screen.GetChara(1), nullptr);
  EXPECT_EQ(screen.GetChara(0)->GetName(), "Alpha");
  EXPECT_EQ(screen.GetChara(1)->GetCharaId(), 3002);
  EXPECT_FALSE(screen.GetChara(1)->IsEnemy());
  EXPECT_EQ(screen.GetChara(0)->GetStamina(), 300) << "refilled, then 100 for the cut-in";
  EXPECT_EQ(SkillBundleAsks(), 3u) << "each skill bundle asked for once";
  // The first player on both sides.
  EXPECT_NE(view->GetPresenter().GetBannerText().find("Alpha vs Alpha"), std::string::npos)
      << view->GetPresenter().GetBannerText();
  EXPECT_EQ(screen.GetDebugText().substr(0, 10), "No.0 shoot");

  ReleaseKey(engine::Key::Right);
  ASSERT_TRUE(Playing("pass_b"));
  EXPECT_EQ(Tool().GetRoutine().GetIndex(), 1);
  ReleaseKey(engine::Key::Left);
  ReleaseKey(engine::Key::Left);
  ASSERT_TRUE(Playing("dribble_c")) << "wraps to the last skill cut-in";
  // Ended by itself, the cut-in plays again from the start.
  ASSERT_TRUE(FramesUntilAnswered([&] { return screen.IsDemoEnd(); }));
  ASSERT_TRUE(FramesUntilAnswered([&] { return !screen.IsDemoEnd(); }));
  EXPECT_EQ(view->GetPresenter().GetShownDemoName(), "dribble_c");
  EXPECT_EQ(Tool().GetRoutine().GetIndex(), 2);
  // Arrows typed into a field move its caret, not the cut-ins.
  TapOverlay(FateDemoOverlay::CHARA1_FIELD);
  ReleaseKey(engine::Key::Right);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Tool().GetRoutine().GetIndex(), 2);
  TapOverlay(FateDemoOverlay::CHARA1_BOX);

  // A player the server does not know stops the tool until "Load" is pressed again.
  TypeInto(FateDemoOverlay::CHARA2_FIELD, "3009");
  TapOverlay(FateDemoOverlay::LOAD_BUTTON);
  ASSERT_TRUE(FramesUntilAnswered([&] { return !Tool().GetRoutine().IsDemoActive(); }));
  EXPECT_EQ(SentIds(), "3001,3009");
  EXPECT_NE(Tool().GetRoutine().GetError().find("3009"), std::string::npos);
  harness.Step();
  ASSERT_FALSE(shot->Save("fate_tool_stopped").empty());

  TypeInto(FateDemoOverlay::CHARA2_FIELD, "30x0 3");
  EXPECT_EQ(Tool().GetRoutine()._load_req_chara2_id, "3003") << "digits only";
  TapOverlay(FateDemoOverlay::CHARA2_ENEMY);
  EXPECT_TRUE(Tool().GetRoutine()._load_req_chara2_is_enemy);
  EXPECT_FALSE(Tool().GetRoutine()._load_req_chara1_is_enemy);
  TapOverlay(FateDemoOverlay::LOAD_BUTTON);
  ASSERT_TRUE(Playing("shoot_a")) << Tool().GetRoutine().GetError();
  EXPECT_EQ(SentIds(), "3001,3003");
  EXPECT_EQ(Tool().GetRoutine().GetIndex(), 0);
  EXPECT_EQ(screen.GetChara(1)->GetName(), "Gamma");
  EXPECT_TRUE(screen.GetChara(1)->IsEnemy());
  EXPECT_EQ(server.Calls(kFatePath).size(), 3u);
  EXPECT_EQ(SkillBundleAsks(), 3u) << "a bundle the server lacks is asked for once a run";
  Frame();
  ASSERT_FALSE(shot->Save("fate_tool_playing").empty());

  view->Detach();
  EXPECT_EQ(view->GetFateDemoTool(), nullptr);
  harness.Step();
  EXPECT_EQ(root->Find(FateDemoPlayerWork::OBJECT_NAME), nullptr);
}

TEST_F(ShownFateDemoToolTest, ADefaultBuildMakesNoToolAndSendsNothing) {
  if (IsDeveloperBuild()) GTEST_SKIP() << "developer build";
  StartFateMode();
  EXPECT_EQ(view->GetFateDemoTool(), nullptr);
  EXPECT_EQ(root->Find(FateDemoPlayerWork::OBJECT_NAME), nullptr);
  EXPECT_TRUE(FramesUntil([&] { return Turns() >= 1; }, 3000)) << "the match plays as usual";
  EXPECT_TRUE(server.Calls().empty());
}

}  // namespace
}  // namespace LeagueGame2
