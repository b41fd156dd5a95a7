// The scout screen: the sample world's scout list into banners and the panel, the set a link
// or the back scout opens, the cost counters, the scroll arrows, a banner tap during a set-up
// and a draw confirmed from the screen reaching the draw scene with its play.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/scout/ScoutPlayData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "net/cipher/TextUtil.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/dialog/GachaVer5PlayDialog.h"
#include "scout/menu/rarity/RarityDialog.h"
#include "scout/menu/screen/GachaVer5Manager.h"
#include "scout/menu/unit/GachaVer5Unit.h"
#include "tests/home/HomeFixture.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr const char* kList = "/web/scout/get_gacha_ver5.php";
constexpr const char* kCanvas = "GachaVer5Manager/Canvas/";

std::string SampleFile(const std::string& path) {
  std::ifstream in(std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The draw scenes come later; this one keeps what the screen handed on.
struct DrawStandIn : engine::Component {
  static inline std::shared_ptr<GameLib::ScoutPlayData> received;
  void Awake() override { received = GameLib::GameMgr::GetInstance()->ScoutPlayData; }
};

class ScoutScreen : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutMenuComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    engine::RegisterScene(GachaVer5Manager::kSceneName, [] {
      GachaVer5Manager* mgr = CreateGachaVer5Scene();
      // No install and no login: the test's server answers the scout list only.
      mgr->_install_start = false;
      mgr->_check_login = false;
    });
    DrawStandIn::received = nullptr;
    engine::RegisterScene("scout_production",
                          [] { engine::CreateObject("DrawStandIn")->AddComponent<DrawStandIn>(); });
    ASSERT_TRUE(engine::Files::MakeDirs(Common::GetInstallDirPath() + "db"));
    for (const char* table : {"scout_data_m", "box_data_m", "aokawa_data_m", "scout_view_data_m",
                              "gacha_discount_data_m", "scout_campaign_data_m"}) {
      ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
          Common::GetLocalInstallFilePath(std::string("db/") + table + ".dat"),
          SampleFile(std::string("masters/") + table + ".json"), Common::RESPONSE_ENCRYPT_STR()))
          << table;
    }
    server.Answer(kList, SampleFile("answers/web/scout/get_gacha_ver5.php.json"));
    TimeManager::SetBaseTime("2025-05-01 10:00:00");
    // The pictures' server: nothing is there, so the banners and the panel go without.
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
  }
  void TearDown() override {
    DrawStandIn::received = nullptr;
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
  }
  // The backgrounds the sample world's scouts name, held as loaded (under a key of the test,
  // so that a scene's release keeps them).
  static void HoldBackgrounds() {
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "bg");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "bg");
    for (int32_t bg_id : {1, 2, 3}) {
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_BG,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_bg(bg_id), {sprite}),
          "ScoutScreenTests");
    }
  }
  void Enter(int32_t init_id = -1) {
    HoldBackgrounds();
    SceneManager::GetInstance()->_scout_init_id = init_id;
    // Each entry asks for the list once; the new screen is the one after the new request.
    const size_t asked = server.Calls(kList).size();
    engine::LoadSceneAsync(GachaVer5Manager::kSceneName);
    ASSERT_TRUE(StepUntil([this, asked] {
      if (server.Calls(kList).size() <= asked) return false;
      auto* scout = dynamic_cast<GachaVer5Manager*>(CommonManager::Instance());
      return scout && scout->Controll() && scout->Controll()->IsLoadEnd();
    }));
    h.Step(2);
  }
  static GachaVer5Controll& Screen() {
    return *dynamic_cast<GachaVer5Manager*>(CommonManager::Instance())->Controll();
  }
  static engine::SceneObject* Obj(const std::string& path) {
    return engine::FindObject(kCanvas + path);
  }
  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = Obj(path);
    return obj && obj->activeInHierarchy();
  }
  static std::string Text(const std::string& path) {
    engine::SceneObject* obj = Obj(path);
    return obj ? obj->GetComponent<TextUnit>()->_text : "<none>";
  }

  testsupport::LoopbackServer assets;
  static int32_t Selected() {
    for (const auto& [set_id, banner] :
         Screen().Banners().GetGachaVer5BannerManager().GetGachaVer5BannerDic()) {
      if (banner->GetObj()->FindDeep("banner_effect")->activeSelf()) return set_id;
    }
    return -1;
  }
};

TEST_F(ScoutScreen, OpensTheLinkedSetThenTheBackScout) {
  Enter(11001);
  EXPECT_EQ(Selected(), 11001);
  EXPECT_EQ(SceneManager::GetInstance()->_scout_init_id, -1) << "the link is used once";
  EXPECT_EQ(server.Calls(kList).size(), 1u);
  EXPECT_GT(Screen().Banners().GetGachaVer5BannerManager().GetCount(), 3);
  EXPECT_FALSE(Shown("Scroll/arrow_upper"));
  EXPECT_TRUE(Shown("Scroll/arrow_under"));
  EXPECT_TRUE(Shown("other_Required_number")) << "a kickoff scout counts four-star tickets";
  EXPECT_FALSE(Shown("ticket_num_1"));
  EXPECT_FALSE(Shown("ticket_num_2"));

  Enter();
  EXPECT_EQ(Selected(), 101) << "the back scout 1012 is set 101's multi draw";
  EXPECT_TRUE(Shown("scout_unit/scout_button/btn_1scout"));
  EXPECT_TRUE(Shown("scout_unit/scout_button/btn_10scout"));
  EXPECT_TRUE(Shown("ticket_num_1")) << "set 101 shows the ticket and the four-star ticket";
  EXPECT_TRUE(Shown("ticket_num_2"));
  EXPECT_FALSE(Shown("other_Required_number"));
}

TEST_F(ScoutScreen, ABannerTapDuringASetUpStopsIt) {
  Enter();
  auto& banners = Screen().Banners().GetGachaVer5BannerManager();
  banners.GetGachaVer5Banner(12001)->GetObj()->GetComponent<ButtonAction2>()->Action();
  EXPECT_TRUE(Screen().IsSetupRunning());
  banners.GetGachaVer5Banner(9001)->GetObj()->GetComponent<ButtonAction2>()->Action();
  ASSERT_TRUE(StepUntil([] { return !Screen().IsSetupRunning(); }));
  h.Step(2);
  EXPECT_EQ(Selected(), 9001);
  EXPECT_EQ(Text("scout_unit/_dytext_Required_number"), "<color=#ffff00ff>12</color> left")
      << "the town box, not the gold box tapped before";
}

TEST_F(ScoutScreen, ADrawConfirmedReachesTheDrawScene) {
  auto holdings = std::make_shared<scouttest::Holdings>();
  holdings->held = {{"1", 5000}};
  DisplayServices::Install(holdings);
  Enter();
  ASSERT_EQ(Selected(), 101);
  const std::shared_ptr<GameLib::ScoutGachaData> set =
      Screen().DataManager().GetGachaVer5DataBySetId(101);
  Obj("scout_unit/scout_button/btn_10scout")->GetComponent<ButtonAction2>()->Action();
  GachaVer5PlayDialog* dialog = Screen().PlayDialog();
  ASSERT_TRUE(dialog && dialog->IsOpen());
  const std::string confirm = "GachaVer5Manager/Canvas_scout_dialog/window_dialog/useItem_confirm/";
  EXPECT_EQ(engine::FindObject(confirm + "item_confirm/_dytext_used_item_num")
                ->GetComponent<TextUnit>()
                ->_text,
            "2,000");
  engine::FindObject(confirm + "btn_scout")->GetComponent<ButtonAction2>()->Action();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_production");
  ASSERT_TRUE(StepUntil([] { return DrawStandIn::received != nullptr; }));
  EXPECT_EQ(DrawStandIn::received->_scout_id, 1012);
  EXPECT_EQ(DrawStandIn::received->_useItemNum, 3000);
  EXPECT_EQ(DrawStandIn::received->_gachaData, set);
  DisplayServices::Install(nullptr);
}

TEST_F(ScoutScreen, TheRarityButtonOpensTheRarityDialog) {
  Enter();
  RarityDialog* dialog = Screen().GetRarityDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->IsOpen()) << "hidden once the screen has found it";
  Obj("btn_about_rarity")->GetComponent<ButtonAction2>()->Action();
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(engine::FindObject("GachaVer5Manager/Canvas_rarity_dialog/about_rarity_confirm")
                  ->activeInHierarchy());
}

TEST(ScoutScreenRules, CountsScenesAndAddresses) {
  EXPECT_EQ(GachaVer5Controll::ToLimitedNumStr(20003, 150), "99+");
  EXPECT_EQ(GachaVer5Controll::ToLimitedNumStr(20003, 99), "99");
  EXPECT_EQ(GachaVer5Controll::ToLimitedNumStr(13, 1234), "1,234");
  struct Case {
    GachaVer5Data::GachaType type;
    const char* scene;
  } const cases[] = {
      {GachaVer5Data::GachaType::Sora, "scout_first"},
      {GachaVer5Data::GachaType::Normal, "scout_production"},
      {GachaVer5Data::GachaType::Kickoff, "scout_production"},
      {GachaVer5Data::GachaType::Aokawa, "scout_aokawa"},
      {GachaVer5Data::GachaType::LumenTown, "scout_lumenTown"},
      {GachaVer5Data::GachaType::GoldBox, "scout_lumenTown"},
      {GachaVer5Data::GachaType::Lune, "scout_lune"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GachaVer5Controll::DrawSceneName(static_cast<int32_t>(c.type)), c.scene);
  }
  EXPECT_EQ(GachaVer5Controll::DrawSceneName(9), "");
}

}  // namespace
