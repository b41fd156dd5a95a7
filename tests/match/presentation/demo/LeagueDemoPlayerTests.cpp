// The cut-in demo player over the sample animation: layers, the frame clock on the manual
// clock, pauses, the end and a failed set-up.
#include <gtest/gtest.h>

#include "../uniform/FakeUniformAssets.h"
#include "DemoFixture.h"
#include "display/DisplayComponents.h"
#include "display/anim/SSPUnit.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "match/presentation/demo/LeagueDemoPlayer.h"
#include "tests/display/AudioTestSupport.h"

namespace demotest {
namespace {

// All layers are built from one sample animation, so the tests tell them apart by depth, mirroring
// and order rather than by content.
class LeagueDemoPlayerTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    RegisterDisplayComponents();
    engine::SceneObject* camera = engine::CreateObject("camera");
    league.view = SSPUnit::CreateSSPViewObj(camera);
    sample = engine::Instantiate("Prefabs/Ssp/sample_pop");
    ASSERT_TRUE(sample);
    // The sample serves only as a template and should not be active in the scene itself.
    sample->SetActive(false);
    // Ids outside this list, such as "missing" and "absent", have no template and give null.
    for (const char* id : {"main", "bg_10", "bg_11", "eff", "text"}) league.templates[id] = sample;
    league.mgr = &mgr;
    mgr.Startup(&league);
    player.Startup(&league);
  }
  void TearDown() override {
    // The player lets go of its units before the base class takes down what it set up.
    player.Clear();
    AudioFixture::TearDown();
  }
  // Each call adds one record to those already there, so a test can switch between several demos.
  void AddRecord(const std::string& name, const std::string& id,
                 std::initializer_list<std::pair<std::string, std::string>> layers) {
    Dict row = Entry({{"demo_type", "1"}, {"demo_name", name}, {"demo_id", id}}).AsDict();
    for (const auto& [key, value] : layers) row.Set(key, value);
    mgr.AddMetaData_from_InfoData(File({Value(std::move(row))}));
  }
  // The sample animation has none of the slot names: the tests add them to the main unit.
  void AddMaterials(std::initializer_list<const char*> names) {
    // Needs a main unit, so it comes after a successful Setup. The materials start without a
    // texture, so one found later was put there by the player.
    for (const char* name : names) {
      player.GetMainUnit()->_ssspr->materials().push_back(
          std::make_shared<engine::SpriteAnimMaterial>(
              engine::SpriteAnimMaterial{name, "", nullptr}));
    }
  }
  std::shared_ptr<engine::Texture> TextureOf(const std::string& name) const {
    for (const auto& m : player.GetMainUnit()->_ssspr->materials()) {
      if (m && m->name == name) return m->mainTexture;
    }
    // Null means either no texture or no material of that name, so a check for null is only
    // meaningful after the name was added.
    return nullptr;
  }
  static float Z(const SSPUnit& unit) { return unit._obj->localPosition().z; }
  static float ScaleX(const SSPUnit& unit) { return unit._obj->localScale().x; }

  DemoDataMgr mgr;
  FakeDemoLeague league;
  engine::SceneObject* sample = nullptr;
  LeagueDemoPlayer player;
};

TEST_F(LeagueDemoPlayerTest, LayersDepthsAndMirroring) {
  AddRecord("only_main", "m1", {{"main_id", "main"}});
  AddRecord("full", "f1",
            {{"main_id", "main"},
             {"bg_id", "bg_10"},
             {"effect1_id", "eff"},
             {"text_id", "text"},
             {"effect2_id", "missing"}});
  ASSERT_TRUE(player.Setup("only_main", false, ""));
  ASSERT_EQ(player.GetDemoSspList().size(), 1u);
  // A main without a background still sits at -1.1. The -1.0 place is not handed on to it.
  EXPECT_FLOAT_EQ(Z(*player.GetMainUnit()), -1.1f);
  EXPECT_FALSE(player.IsEnd());

  // The second Setup replaces the single layer of the first, and its true asks for mirroring.
  ASSERT_TRUE(player.Setup("full", true, ""));
  // Background, effect 1, main and text; the missing effect 2 is left out.
  ASSERT_EQ(player.GetDemoSspList().size(), 4u);
  // The list runs from back to front, each layer 0.1 in front of the last. The missing effect
  // leaves no gap.
  std::vector<float> depths;
  for (const auto& unit : player.GetDemoSspList()) depths.push_back(Z(*unit));
  EXPECT_NEAR(depths[0], -1.0f, 1e-5);
  EXPECT_NEAR(depths[1], -1.1f, 1e-5);
  EXPECT_NEAR(depths[2], -1.2f, 1e-5);
  EXPECT_NEAR(depths[3], -1.3f, 1e-5);
  EXPECT_LT(ScaleX(*player.GetMainUnit()), 0.0f);
  EXPECT_LT(ScaleX(*player.GetBackUnit()), 0.0f);
  // The last unit is the text, which keeps its direction while main and background are flipped.
  EXPECT_GT(ScaleX(*player.GetDemoSspList()[3]), 0.0f);
  EXPECT_NE(player.GetDebugBaseStr().find("BG   : bg_10 : False"), std::string::npos);
}

TEST_F(LeagueDemoPlayerTest, WithoutAMainTheDemoHasEndedAndAFailedSetupPlaysNothing) {
  AddRecord("no_main", "n1", {{"main_id", "absent"}});
  mgr.SetMetaData_from_CommandData(
      File({Entry({{"demo_id", "n1"}, {"cmd_type", "5"}, {"data_name", "se"}})}));
  // A missing main is no failed set-up: Setup returns true, but there is nothing to play and the
  // demo is over from the start.
  ASSERT_TRUE(player.Setup("no_main", false, ""));
  EXPECT_TRUE(player.IsEnd());
  EXPECT_TRUE(player.GetDemoSspList().empty());

  LeagueDemoPlayer unknown;
  unknown.Startup(&league);
  // An unknown name does fail. Playing and updating must then be harmless and call nothing on the
  // league.
  EXPECT_FALSE(unknown.Setup("nothing", false, ""));
  league.calls.clear();
  unknown.PlayDemo();
  unknown.UpdateFrame(1.0f);
  EXPECT_TRUE(league.calls.empty());
  EXPECT_TRUE(unknown.IsEnd());
}

TEST_F(LeagueDemoPlayerTest, TheClockFiresStepsAndHoldsOnPause) {
  AddRecord("cut", "c1", {{"main_id", "main"}});
  // Three sounds at frames 0, 6 and 9. The first has no frame and takes 0.
  mgr.SetMetaData_from_CommandData(
      File({Entry({{"demo_id", "c1"}, {"cmd_type", "5"}, {"data_name", "a"}}),
            Entry({{"demo_id", "c1"}, {"cmd_type", "5"}, {"data_name", "b"}, {"frame", "6"}}),
            Entry({{"demo_id", "c1"}, {"cmd_type", "5"}, {"data_name", "c"}, {"frame", "9"}})}));
  ASSERT_TRUE(player.Setup("cut", false, ""));
  player.SetDamage_1P(10);
  auto a = NamedChara("Aoi", false);
  a->SetStaminaMax(100);
  // Stamina 50 less the damage of 10 gives the 40 checked below. The loss is applied by PlayDemo.
  a->SetStamina(50);
  std::vector<Chara*> side = {a.get()};
  player.SetDemo_1P(&side);
  player.SetDemo_2P(nullptr);
  player.SetGaugeChara_1P(a.get(), 2, -1);
  player.SetDemoTitle("Duel");
  // Drops the lines of the setters, so that only the calls of PlayDemo are compared.
  league.calls.clear();
  player.SetMainLoop(true);  // the demo stays up while the clock is checked
  player.PlayDemo();
  EXPECT_EQ(a->GetStamina(), 40);
  // Both gauges are emptied before the set one is filled, so a gauge from an earlier demo cannot
  // remain.
  EXPECT_EQ(league.calls,
            (std::vector<std::string>{"ui mode 1", "title Duel", "shown damage 0 10",
                                      "gauge 0 none -1", "gauge 1 none -1", "gauge 0 Aoi 2"}));
  league.calls.clear();

  const float frame = 1.0f / LeagueDemoPlayer::TARGET_FRAME_RATE;
  player.UpdateFrame(frame);  // fires frame 0, then the clock reaches 1
  EXPECT_EQ(league.calls, (std::vector<std::string>{"se a league_se"}));
  // The clock now reaches 6, but steps are fired before it advances, so the last frame checked was
  // 5. Sound b needs one more update.
  for (int i = 0; i < 5; ++i) player.UpdateFrame(frame);
  EXPECT_EQ(league.calls.size(), 1u);
  player.UpdateFrame(frame);
  EXPECT_EQ(league.calls.back(), "se b league_se");

  // Paused: the clock stands; held: the clock runs but the animation clock stands.
  player.PauseDemo(true);
  for (int i = 0; i < 10; ++i) player.UpdateFrame(frame);
  // The update that fired b moved the clock to 7, and the ten paused ones add nothing.
  EXPECT_NEAR(player.GetFrameCnt(), 7.0f, 1e-3);
  // Held before the pause is lifted, so the animation gets no chance to run in between.
  player.PauseSSP(true);
  player.PauseDemo(false);
  EXPECT_TRUE(player.GetMainUnit()->AnimationCheckPause());
  league.speed = 3.0f;
  // One frame at triple speed takes the clock from 7 to 10, while the animation clock stays at 7.
  player.UpdateFrame(frame);
  EXPECT_NEAR(player.GetFrameCnt(), 10.0f, 1e-3);
  EXPECT_NEAR(player.GetSspFrameCnt(), 7.0f, 1e-3);
  // The clock has jumped over 9. Sound c fires because its frame has passed, not because it is
  // matched exactly.
  player.UpdateFrame(frame);
  EXPECT_EQ(league.calls.back(), "se c league_se");
}

TEST_F(LeagueDemoPlayerTest, TheMainAnimationsEndFiresTheRestOnTheManualClock) {
  AddRecord("cut", "c1", {{"main_id", "main"}, {"bg_id", "bg_10"}});
  // Far beyond the length of the sample, so only the end of the main animation can fire it.
  mgr.SetMetaData_from_CommandData(File(
      {Entry({{"demo_id", "c1"}, {"cmd_type", "5"}, {"data_name", "late"}, {"frame", "100000"}})}));
  ASSERT_TRUE(player.Setup("cut", false, ""));
  int ended = 0;
  player.SetEndCallback([&](LeagueDemoPlayer&) { ++ended; });
  league.calls.clear();
  player.PlayDemo();
  // No UpdateFrame is called here: the stepped harness drives the player, for at most 600 steps.
  ASSERT_TRUE(harness.StepUntil([&] { return player.IsEnd(); }, 600));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(league.calls.back(), "se late league_se");
  EXPECT_GT(player.GetFrameCnt(), 1.0f);
  // The background is stopped together with the main animation.
  EXPECT_TRUE(player.GetBackUnit()->AnimationCheckPause());
  player.Clear();
  EXPECT_TRUE(player.IsEnd());
  EXPECT_TRUE(player.GetDemoSspList().empty());
}

TEST_F(LeagueDemoPlayerTest, PicturesGoUnderTheirSlotNamesInTheBuiltDemo) {
  AddRecord("cut", "c1", {{"main_id", "main"}});
  auto cutin = engine::Texture::Create(8, 8, engine::Color::Black());
  auto uniform = engine::Texture::Create(8, 8, engine::Color::Black());
  auto ball = engine::Texture::Create(8, 8, engine::Color::Black());
  league.pictures.cutin = cutin;
  // The empty first entry puts the uniform at index 1, the last number in "player_uf_01_01".
  league.pictures.uniforms = {nullptr, uniform};
  league.core = {{"ball", ball}};
  auto a = NamedChara("Aoi", false);
  // Aoi stands at index 1 behind an empty entry, which matches the 01 in the slot names.
  std::vector<Chara*> side = {nullptr, a.get()};
  player.SetDemo_1P(&side);  // before the demo is built: nothing to put the pictures in

  ASSERT_TRUE(player.Setup("cut", false, ""));
  // The player matches the name in front of the suffix, so _ADD and _MIX materials of one slot get
  // the same picture.
  AddMaterials({"cutin_player_01_ADD", "cutin_player_01_ADD_2", "cutin_player_01_MIX",
                "player_uf_01_01_ADD", "ball_ADD"});
  // The earlier SetDemo_1P is not made up for by Setup. The side has to be set again once the demo
  // is built.
  EXPECT_EQ(TextureOf("cutin_player_01_ADD"), nullptr);
  player.SetCoreTexture();
  EXPECT_EQ(TextureOf("ball_ADD"), ball);

  player.SetDemo_1P(&side);
  EXPECT_EQ(TextureOf("cutin_player_01_ADD"), cutin);
  EXPECT_EQ(TextureOf("cutin_player_01_MIX"), cutin);
  EXPECT_EQ(TextureOf("player_uf_01_01_ADD"), uniform);
  // Three materials begin with this name, yet the number is 2, so it is not a plain count of them.
  EXPECT_EQ(player.GetTextureNum("cutin_player_01"), 2);
  // A slot counts its largest name: the cut-in with 2 over the uniform with 1.
  EXPECT_EQ(player.GetCharaTextureNum_1P(), 2);
  EXPECT_EQ(player.GetCharaTextureNum_2P(), 0);
}

TEST_F(LeagueDemoPlayerTest, DefaultUniformsOfBothSides) {
  AddRecord("cut", "c1", {{"main_id", "main"}});
  FakeUniformAssets assets;
  // The asset names are the uniform ids with "UniformMgr_" in front. The ids are those the fake
  // league gives for the two sides.
  assets.ready = {"UniformMgr_00_000_00001", "UniformMgr_06_000_10001"};
  CharaUniform3Mgr cache{assets};
  cache.Startup();
  cache.AddLoadRequestCharaUniform("00_000_00001");
  cache.AddLoadRequestCharaUniform("06_000_10001");
  auto* runner = engine::CreateObject("runner")->AddComponent<engine::Component>();
  // The requests have to be queued before the load starts. It runs as a coroutine on the runner,
  // so the harness must step until it is done.
  cache.StartLoadReqCharaUniformCoroutine(*runner);
  ASSERT_TRUE(harness.StepUntil([&] { return cache.IsLoadEndCharaUniform(); }, 10));
  league.uniforms = &cache;
  auto keeper = NamedChara("Keeper", false);
  auto b = NamedChara("Beni", true);
  league.user_keeper = keeper.get();

  ASSERT_TRUE(player.Setup("cut", false, ""));
  AddMaterials({"player_uf_def_00_00_ADD", "player_uf_def_00_01_ADD", "enemy_uf_def_00_00_ADD"});
  // Only a second-side player: the first side wears the uniform of the keeper against him.
  std::vector<Chara*> side = {b.get()};
  // Beni is an enemy, so the fake league answers with the user's keeper, whose default uniform is
  // 00_000_00001.
  player.SetDemo_2P(&side);
  player.PlayDemo();
  EXPECT_EQ(TextureOf("player_uf_def_00_00_ADD"),
            cache.GetCharaUniform("00_000_00001")->GetBodyTex00());
  // The last number of the slot picks the body texture, 00 or 01.
  EXPECT_EQ(TextureOf("player_uf_def_00_01_ADD"),
            cache.GetCharaUniform("00_000_00001")->GetBodyTex01());
  EXPECT_EQ(TextureOf("enemy_uf_def_00_00_ADD"),
            cache.GetCharaUniform("06_000_10001")->GetBodyTex00());

  // No keeper against the first player: that side is skipped, the other still gets its own.
  ASSERT_TRUE(player.Setup("cut", false, ""));
  // Added again because the second Setup built a new main unit without the earlier materials.
  AddMaterials({"player_uf_def_00_00_ADD"});
  league.user_keeper = nullptr;
  player.PlayDemo();
  EXPECT_EQ(TextureOf("player_uf_def_00_00_ADD"), nullptr);
  cache.ReleaseAll();
}

}  // namespace
}  // namespace demotest
