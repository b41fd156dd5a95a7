// The home scene against a loopback game server: the first response kept in the data cache
// across visits until the clock's hour turns or a refresh is pending, and the interrupt chain
// whose first firing entry takes the visit elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/cache/DataCache.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/MissingAssets.h"
#include "assets/load/PathFormat.h"
#include "data/chara/CharaDataEx.h"
#include "data/story/StoryStart.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserDataSet.h"
#include "data/user/UserInfo.h"
#include "display/DisplayKitHooks.h"
#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuOther.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/MenuBanner.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "navi/CharaNaviComponents.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "net/request/DataRequestPool.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace {

using OwnerRoomVer5::OwnerRoomVer5Manager;
using Type = GameLib::UserDataManager::DataType;

constexpr const char* kFirst = "/web/ownerroom/get_onwer_room_first.php";

class HomeSceneTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterCharaNaviComponents();
    UserData::ResetToDefaults();
    // No login bonus waits unless a test says so.
    UserData::SetNextLoginBonusDate(*DateTime::FromParts(2030, 1, 1));
    DataCache::GetInstance()->removeCache();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    AnswerFirst(R"("is_goto_my_stamem":0)");
    engine::RegisterScene(OwnerRoomVer5Manager::kSceneName, [this] {
      engine::SceneObject* root = engine::Instantiate(OwnerRoomVer5Manager::kLayoutTemplate);
      ASSERT_NE(root, nullptr);
      root->SetName("CommonManager");
      auto* home = root->AddComponent<OwnerRoomVer5Manager>();
      // The test's server answers the home only.
      home->_install_start = false;
      home->_check_login = false;
      this->home = home;
    });
    for (const char* scene : {"login_bonus_v5", "my_stamem", "team_edit"})
      engine::RegisterScene(scene, [] { engine::CreateObject("OtherScene"); });
    stories.clear();
    Adv::StoryStart::Install(
        [this](const std::string& id, std::optional<std::string> scene, float, float) {
          stories.push_back(id + ">" + scene.value_or(""));
          return true;
        });
  }
  void TearDown() override {
    GameLib::DisplayHooks::Install(nullptr);
    Adv::StoryStart::Install(nullptr);
    UserInfo::GetInstance()->ReleaseAdv.clear();
    DataCache::GetInstance()->removeCache();
    FadeManager::InstanceRelease();
    SceneSwitchHooks::Installed() = {};
    HomeTest::TearDown();
  }

  void AnswerFirst(const std::string& extra) {
    server.Answer(kFirst, R"({"res_code":0,"bg_no_list":{"0":2,"1":3},"banner_id_ary":{"0":4},)" +
                              extra + "}");
  }
  // Every per-user block the menu reads is held and fresh: the home may use its cache.
  static void HoldFreshUserData() {
    auto mgr = GameLib::UserDataManager::GetInstance();
    for (Type type : {Type::VIP, Type::VOTE, Type::TEAM_BATTLE, Type::SHOP_BUY, Type::EXPEDITION,
                      Type::CAMPAIGN, Type::DURATION_PASS})
      mgr->SetData(type, std::make_shared<GameLib::UserDataSet>());
  }
  // One visit: the home at rest, or the scene an interrupt went to.
  bool Visit() {
    home.reset();
    if (!h.LoadScene(OwnerRoomVer5Manager::kSceneName)) return false;
    const bool done = StepUntil([&] {
      if (engine::FindObject("OtherScene")) return true;
      return home && home->IsPreparationEnd() && !FadeManager::isFade();
    });
    if (!done) {
      ADD_FAILURE() << "the visit did not end; scene \"" << engine::ActiveSceneName() << "\", "
                    << (h.errors().empty() ? "no error" : h.errors().front());
    }
    return done;
  }
  bool LeftHome() const { return engine::FindObject("OtherScene") != nullptr; }
  size_t Asked() {
    size_t count = 0;
    for (const auto& request : server.loopback().Requests()) count += request.path == kFirst;
    return count;
  }

  engine::ObjRef<OwnerRoomVer5Manager> home;
  std::vector<std::string> stories;
  // The asset server: it has none of the home's pictures unless a test serves them.
  testsupport::PictureServer pictures;
};

// A standing picture of the navigator, as the asset server holds it: her body and her faces.
std::string StandingPicture(const std::string& look) {
  const auto png = engine::Files::ReadText(std::string(PITCH_RESOURCES_DIR) +
                                           "/Texture/Common/noimage_640x200.png");
  EXPECT_TRUE(png);
  std::vector<std::pair<std::string, std::string>> entries{
      {"base00_" + look + "_00.png", png.value_or("")}};
  for (int face = 1; face <= 3; ++face)
    entries.emplace_back(GameLib::PathFormat("face00_%s_01_%02d.png", look.c_str(), face),
                         png.value_or(""));
  const auto bytes = GameLib::AssetBundle::Pack(entries);
  return std::string(bytes.begin(), bytes.end());
}

// A fresh install holds no picture of the navigator: the home downloads her standing picture
// and shows her; one the server lacks leaves her away, without a panel.
TEST_F(HomeSceneTest, TheNavigatorsStandingPictureIsDownloadedAndShownOnAFreshInstall) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 101;
  card->_chara_id = 3001;
  card->_favorite = 3;
  GameLib::GameMgr::GetInstance()->SetCharaDataArray({{101, card}});
  const std::string path =
      "/" + Common::PLATFORM_NAME + "/" + GameLib::GameAssetMgr::GetPath_chara(3001, 0, 0) + ".dat";
  const auto asked = [&] {
    size_t count = 0;
    for (const auto& request : pictures.server.Requests()) count += request.path == path;
    return count;
  };
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "the server holds her" : "the server lacks her");
    if (held) {
      pictures.server.Serve("GET", path, testsupport::LoopbackResponse(StandingPicture("0000")));
      // A file missing once is not asked for again in the run until the memory is emptied,
      // as an install does.
      GameLib::MissingAssets::Forget();
    }
    const size_t before = asked();
    ASSERT_TRUE(Visit());
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(Panel(), nullptr);
    engine::SceneObject* navi = home->gameObject()->Find(OwnerRoomVer5Manager::kNaviPath);
    ASSERT_NE(navi, nullptr);
    CharaBase* chara = navi->GetComponent<NaviChara>()->GetCharaBase();
    ASSERT_NE(chara, nullptr);
    auto* body =
        chara->GetBase() ? chara->GetBase()->GetComponent<engine::SpriteRenderer>() : nullptr;
    EXPECT_EQ(body && body->sprite() != nullptr, held);
    if (held) {
      EXPECT_EQ(chara->GetChara(), 3001);
      EXPECT_TRUE(navi->activeInHierarchy());
    }
  }
}

// The room button steps through the first answer's backgrounds, each downloaded when the
// install lacks it; one the server lacks leaves the room as it was, without a panel.
TEST_F(HomeSceneTest, TheRoomButtonDownloadsAndShowsTheNextBackground) {
  // The program's background loads, as the start-up installs them.
  InstallDisplayKitHooks();
  server.Answer(kFirst, R"({"res_code":0,"bg_no_list":{"0":2,"1":3,"2":4},"is_goto_my_stamem":0})");
  const auto png = engine::Files::ReadText(std::string(PITCH_RESOURCES_DIR) +
                                           "/Texture/Common/noimage_640x200.png");
  ASSERT_TRUE(png);
  const auto path = [](int32_t id) {
    return "/" + Common::PLATFORM_NAME + "/" + GameLib::GameAssetMgr::GetPath_bg(id) + ".dat";
  };
  for (int32_t id : {2, 3}) {
    const auto bytes = GameLib::AssetBundle::Pack({{GameLib::PathFormat("bg_%04d.png", id), *png}});
    pictures.server.Serve("GET", path(id),
                          testsupport::LoopbackResponse(std::string(bytes.begin(), bytes.end())));
  }
  const auto asked = [&](int32_t id) {
    size_t count = 0;
    for (const auto& request : pictures.server.Requests()) count += request.path == path(id);
    return count;
  };
  ASSERT_TRUE(Visit());
  auto* bg = home->gameObject()->Find("background")->GetComponent<engine::SpriteRenderer>();
  const auto shown = [&] { return bg->sprite() ? bg->sprite()->name() : std::string("<none>"); };
  EXPECT_EQ(shown(), "bg_0002");
  home->ChangeBG();
  ASSERT_TRUE(StepUntil([&] { return shown() == "bg_0003"; })) << shown();
  // Background 4: the server has none.
  home->ChangeBG();
  ASSERT_TRUE(StepUntil([&] { return asked(4) == 1; }));
  auto assets = GameLib::GameAssetMgr::GetInstance();
  ASSERT_TRUE(
      StepUntil([&] { return assets->IsEndLoadAsset(OwnerRoomVer5Manager::ASSET_LOAD_KEY); }));
  h.Step(3);
  EXPECT_EQ(shown(), "bg_0003");
  EXPECT_EQ(Panel(), nullptr);
  home->ChangeBG();
  ASSERT_TRUE(StepUntil([&] { return shown() == "bg_0002"; })) << shown();
  EXPECT_EQ(asked(2), 1u) << "the second showing reads the install";
  EXPECT_EQ(asked(3), 1u);
}

TEST_F(HomeSceneTest, TheFirstResponseIsCachedUntilTheHourTurns) {
  struct Case {
    const char* first;
    const char* second;
    bool asks_again;
  };
  const Case cases[] = {
      {"2024-05-01 10:00:00", "2024-05-01 10:59:30", false},
      {"2024-05-01 10:59:58", "2024-05-01 11:00:00", true},
      {"2024-05-01 23:30:00", "2024-05-02 00:10:00", true},
      {"2024-05-01 23:10:00", "2024-05-02 23:20:00", true},  // same hour, the next day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    DataCache::GetInstance()->removeCache();
    HoldFreshUserData();
    const size_t before = Asked();
    TimeManager::SetBaseTime(c.first);
    ASSERT_TRUE(Visit());
    ASSERT_FALSE(LeftHome());
    EXPECT_EQ(Asked(), before + 1);
    EXPECT_EQ(home->GetResponceData()._BGImageIdList, (std::vector<int32_t>{2, 3}));
    TimeManager::SetBaseTime(c.second);
    ASSERT_TRUE(Visit());
    EXPECT_EQ(Asked(), before + (c.asks_again ? 2 : 1));
    EXPECT_EQ(home->GetResponceData()._bannerIdList, std::vector<int32_t>{4});
  }
}

TEST_F(HomeSceneTest, APendingRefreshOrAStaleUserBlockSendsTheRequestDespiteTheCache) {
  HoldFreshUserData();
  ASSERT_TRUE(Visit());
  ASSERT_EQ(Asked(), 1u);
  // Something else waits for the next request: it rides on the home's.
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(Type::TRAINING));
  ASSERT_TRUE(Visit());
  EXPECT_EQ(Asked(), 2u);
  // The expedition block missing: the menu asks for it through the home's request.
  GameLib::UserDataManager::GetInstance()->SetData(Type::EXPEDITION, nullptr);
  ASSERT_TRUE(Visit());
  EXPECT_EQ(Asked(), 3u);
  // The home shows the menu in owner-room mode.
  MenuVer5* menu = MenuVer5::Find();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsOwnerRoom());
  EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
}

TEST_F(HomeSceneTest, AWaitingLoginBonusLeavesAtOnceWithoutARequest) {
  // The clock moves on while the scene starts: a second after the load is still ahead of it.
  for (const auto& [offset, leaves] : {std::pair{-1, true}, std::pair{1, false}}) {
    SCOPED_TRACE(offset);
    DataCache::GetInstance()->addData(OwnerRoomVer5Manager::FirstResponseCacheKey(), Dict{});
    const size_t before = Asked();
    UserData::SetNextLoginBonusDate(TimeManager::GetNowDateTime().AddSeconds(offset));
    ASSERT_TRUE(Visit());
    EXPECT_EQ(LeftHome(), leaves);
    EXPECT_EQ(Asked(), before + (leaves ? 0 : 1));
    // A fired interrupt drops the cached response: the next visit asks again.
    EXPECT_EQ(DataCache::GetInstance()
                  ->getData(OwnerRoomVer5Manager::FirstResponseCacheKey())
                  .has_value(),
              !leaves);
    UserData::SetNextLoginBonusDate(*DateTime::FromParts(2030, 1, 1));
  }
}

TEST_F(HomeSceneTest, ReleasedScenariosPlayOnePerVisitThenTheOwnersChoiceOncePerDay) {
  AnswerFirst(R"("is_goto_my_stamem":"2")");
  UserInfo::GetInstance()->ReleaseAdv = {"90010001", "90010002"};
  TimeManager::SetBaseTime("2024-05-01 23:59:00");
  ASSERT_TRUE(Visit());
  ASSERT_TRUE(Visit());
  EXPECT_EQ(stories, (std::vector<std::string>{"90010001>ownerroom", "90010002>ownerroom"}));
  EXPECT_TRUE(UserInfo::GetInstance()->ReleaseAdv.empty());
  // The third visit reaches the owner's choice: it opens, and not again until the next day.
  ASSERT_TRUE(Visit());
  EXPECT_TRUE(LeftHome());
  EXPECT_EQ(engine::ActiveSceneName(), "my_stamem");
  EXPECT_EQ(UserData::GetGotoMyStamemNextTime(), *DateTime::FromParts(2024, 5, 2));
  for (const auto& [now, opens] :
       {std::pair{"2024-05-01 23:59:30", false}, std::pair{"2024-05-02 00:00:01", true}}) {
    SCOPED_TRACE(now);
    TimeManager::SetBaseTime(now);
    ASSERT_TRUE(Visit());
    EXPECT_EQ(LeftHome(), opens);
  }
  EXPECT_EQ(UserData::GetGotoMyStamemNextTime(), *DateTime::FromParts(2024, 5, 3));
}

TEST_F(HomeSceneTest,
       HidingTheInterfaceHidesTheBannerCarouselWithTheFooterAndShowingBringsThemBack) {
  ASSERT_TRUE(Visit());
  MenuVer5* menu = MenuVer5::Find();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->GetMenuBanner(), nullptr);
  engine::SceneObject* carousel = menu->GetMenuBanner()->gameObject();
  engine::SceneObject* footer = menu->GetMenuFooter()->gameObject();
  ASSERT_TRUE(carousel->activeInHierarchy());
  const auto press = [menu](const char* path) {
    engine::SceneObject* obj = menu->gameObject()->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    obj->GetComponent<ButtonAction2>()->Action();
  };
  press("Other/FooterMenu_bg/button_window/button_windowoff");
  EXPECT_FALSE(carousel->activeInHierarchy());
  EXPECT_FALSE(footer->activeInHierarchy());
  press("Other/FooterMenu_bg/button_window/button_windowon");
  EXPECT_TRUE(carousel->activeInHierarchy());
  EXPECT_TRUE(footer->activeInHierarchy());
  // The back key shows them again too.
  press("Other/FooterMenu_bg/button_window/button_windowoff");
  ASSERT_FALSE(carousel->activeInHierarchy());
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  EXPECT_TRUE(carousel->activeInHierarchy());
}

TEST_F(HomeSceneTest, TheUntouchedShowButtonFadesWithItsCaptionAndShowingRestoresBoth) {
  ASSERT_TRUE(Visit());
  MenuVer5* menu = MenuVer5::Find();
  ASSERT_NE(menu, nullptr);
  engine::SceneObject* show =
      menu->gameObject()->Find("Other/FooterMenu_bg/button_window/button_windowon");
  ASSERT_NE(show, nullptr);
  // Every alpha drawn on the button: its picture and its caption.
  const auto alphas = [show] {
    std::vector<float> drawn;
    for (auto* sprite : show->GetComponentsInChildren<engine::SpriteRenderer>(true))
      drawn.push_back(sprite->color().a);
    for (auto* label : show->GetComponentsInChildren<engine::TextLabel>(true))
      drawn.push_back(label->color().a);
    return drawn;
  };
  ASSERT_FALSE(show->GetComponentsInChildren<engine::TextLabel>(true).empty());
  menu->gameObject()
      ->Find("Other/FooterMenu_bg/button_window/button_windowoff")
      ->GetComponent<ButtonAction2>()
      ->Action();
  h.Step(MenuOther::kStayFrames + MenuOther::kFadeFrames + 2);
  for (float alpha : alphas()) EXPECT_FLOAT_EQ(alpha, 0.0f);
  // Shown again (as the back key does): whole again.
  menu->gameObject()->Find("Other")->GetComponent<MenuOther>()->BtnWindowOnAction();
  for (float alpha : alphas()) EXPECT_FLOAT_EQ(alpha, 1.0f);
}

TEST_F(HomeSceneTest, AnyTapBringsTheFadedShowButtonBackEvenOnePressedAndLiftedInOneFrame) {
  ASSERT_TRUE(Visit());
  MenuVer5* menu = MenuVer5::Find();
  ASSERT_NE(menu, nullptr);
  engine::SceneObject* show =
      menu->gameObject()->Find("Other/FooterMenu_bg/button_window/button_windowon");
  auto* button = show->GetComponent<ButtonAction2>();
  ASSERT_NE(button, nullptr);
  menu->gameObject()
      ->Find("Other/FooterMenu_bg/button_window/button_windowoff")
      ->GetComponent<ButtonAction2>()
      ->Action();
  engine::Input& input = h.engine().input();
  const engine::Vec2 point = h.LayoutToScreen({0.0f, 0.0f});
  for (int held_frames : {0, 3}) {
    SCOPED_TRACE(held_frames);
    h.Step(MenuOther::kStayFrames + MenuOther::kFadeFrames + 2);
    ASSERT_FALSE(button->GetActive()) << "faded out and not usable";
    input.PointerDown(point);
    h.Step(held_frames);
    input.PointerUp(point);
    h.Step();
    EXPECT_TRUE(button->GetActive());
    for (auto* sprite : show->GetComponentsInChildren<engine::SpriteRenderer>(true))
      EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
  }
}

TEST_F(HomeSceneTest, LeavingTheHomeReleasesTheBannerTables) {
  ASSERT_TRUE(Visit());
  MenuDataManager& data = MenuVer5::Find()->GetMenuDataManager();
  ASSERT_NE(data.GetBannerDataMManager(), nullptr);
  ASSERT_NE(data.GetBigBannerDataMManager(), nullptr);
  // A banner the server forced on this visit stays out of the next one. The visit was
  // loaded directly: the switch learns which scene it leaves.
  GameLib::GameMgr::GetInstance()->SetActiveCommonMgr(home.get());
  FadeManager::GetInstance()->LoadLevel("team_edit", 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("OtherScene") != nullptr; }));
  EXPECT_EQ(data.GetBannerDataMManager(), nullptr);
  EXPECT_EQ(data.GetBigBannerDataMManager(), nullptr);
  ASSERT_TRUE(Visit());
  EXPECT_NE(data.GetBannerDataMManager(), nullptr);
}

}  // namespace
