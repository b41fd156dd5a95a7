// The home menu's banner area: the carousel built from the banner master with its pictures,
// its turns (by itself, by flicks, wrapping), a held press, taps that follow a banner's link,
// and the event, collaboration and web-controlled banners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/Input.h"
#include "engine/io/Browser.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/MenuBanner.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

// Banner 4's picture is missing on the server; banner 9, ended, shows only as the web-controlled
// banner the first response names.
constexpr const char* kBanners = R"({
 "1":{"banner_id":1,"start_time":"20240401000000","end_time":"20991231000000","img_id":"1",
      "view_flg":1,"view_sort":10,"platform":7,"transition":"scene://scout%1101","event_text":"First"},
 "2":{"banner_id":2,"start_time":"20240401000000","end_time":"20991231000000","img_id":"2",
      "view_flg":1,"view_sort":20,"platform":7,"transition":"scene://league2_select%1%2","event_text":"Second",
      "back_url":"web/banner/tap.php?banner_id=2"},
 "3":{"banner_id":3,"start_time":"20240401000000","end_time":"20991231000000","img_id":"3",
      "view_flg":1,"view_sort":30,"platform":7,"transition":"https://pitchside.example.com/news","event_text":"Third"},
 "4":{"banner_id":4,"start_time":"20240401000000","end_time":"20991231000000","img_id":"4",
      "view_flg":1,"view_sort":40,"platform":7,"transition":"scene://scout","event_text":"No picture"},
 "9":{"banner_id":9,"start_time":"20240401000000","end_time":"20240402000000","img_id":"9",
      "view_flg":1,"view_sort":1,"platform":7,"transition":"","event_text":"Collaboration"}
})";

class BannerCarouselTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    for (const char* scene : {"scout", "scout_ver5", "league2_select", "league"})
      engine::RegisterScene(scene, [] {});
    ServeCmnPictures({"banner/ownerroom/0001.png", "banner/ownerroom/0002.png",
                      "banner/ownerroom/0003.png", "banner/ownerroom/0009.png",
                      "ev_ownerroom_event.png"});
    testsupport::WriteInstallMaster(BannerDataM::FILE_PATH, kBanners);
    NewMenu();
  }
  // A menu whose caches start from the event master as it is now.
  void NewMenu() {
    if (menu) engine::Destroy(menu->gameObject());
    menu = engine::Instantiate("Prefabs/MenuVer5/MenuVer5")->GetComponent<MenuVer5>();
    menu->Init(nullptr, [] {});
    banner = menu->GetMenuBanner();
  }
  void TearDown() override {
    GameLib::EventMasterDataHolder::FreeInstance();
    FadeManager::InstanceRelease();
    SceneManager::FreeInstance();
    HomeTest::TearDown();
  }
  // Builds the area as the home does, the collaboration banner forced in as the server would.
  bool Build(MenuBanner::AddBannerIdPack pack = {}) {
    menu->Init(nullptr, [] {});
    menu->GetMenuDataManager().CreateBannerData("");
    banner->gameObject()->SetActive(true);
    GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
        banner->InitCoroutine(menu, std::move(pack)));
    return StepUntil([&] { return banner->IsFinishInit(); });
  }
  std::string ShownText() const {
    engine::SceneObject* shown = banner->MainBanner();
    engine::SceneObject* text = shown ? shown->Find("Text_bunnerDetail") : nullptr;
    return text ? text->GetComponent<engine::TextLabel>()->text() : "<none>";
  }
  void WaitTurn() {
    ASSERT_TRUE(h.StepUntil([&] { return !banner->IsMove(); }, 60));
  }
  std::string LoadingScene() const { return FadeManager::GetInstance()->getSceneNext(); }

  MenuVer5* menu = nullptr;
  MenuBanner* banner = nullptr;
};

TEST_F(BannerCarouselTest, TheCarouselTurnsByItselfAndByFlicksWrappingBothWays) {
  ASSERT_TRUE(Build());
  // Banner 4's picture is missing on the server: it is left out, without the retry panel.
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
  ASSERT_EQ(banner->MainBannerCount(), 3);
  EXPECT_EQ(ShownText(), "First");

  h.Step(MenuBanner::_autoMoveCntMax - 2);
  EXPECT_FALSE(banner->IsMove());
  h.Step(2);
  ASSERT_TRUE(banner->IsMove()) << "the count is in frames";
  banner->FlickAction(false);  // ignored while turning
  WaitTurn();
  EXPECT_EQ(banner->NowMainBannerIndex(), 1);
  EXPECT_EQ(ShownText(), "Second");
  EXPECT_EQ(banner->AutoMoveCount(), 0);

  banner->FlickAction(true);
  WaitTurn();
  EXPECT_EQ(banner->NowMainBannerIndex(), 2);
  EXPECT_EQ(ShownText(), "Third");
  banner->FlickAction(true);
  WaitTurn();
  EXPECT_EQ(banner->NowMainBannerIndex(), 0) << "past the last comes the first";
  banner->FlickAction(false);
  WaitTurn();
  EXPECT_EQ(banner->NowMainBannerIndex(), 2) << "before the first comes the last";
  // Only the shown banner stays visible, where the first one stood.
  int shown = 0;
  for (engine::SceneObject* child : banner->gameObject()->Find("carousel")->children())
    shown += child->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_NEAR(banner->MainBanner()->localPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(banner->MainBanner()->localPosition().y, 0.0f, 1e-4f);
}

TEST_F(BannerCarouselTest, APressHeldOnTheCarouselStopsTheCountAndAVerticalFlickTurnsIt) {
  engine::Camera* camera = h.MakeCamera();
  ASSERT_TRUE(Build());
  const engine::Vec3 at = banner->gameObject()->position();
  const engine::Vec2 centre = camera->WorldToScreen(at).xy();
  engine::Input& input = h.engine().input();
  // Moves the pointer `up` screen pixels above the centre over `frames` frames.
  auto drag = [&](float up, int frames) {
    for (int i = 1; i <= frames; ++i) {
      input.PointerMove({centre.x, centre.y + up * static_cast<float>(i) / frames});
      h.Step();
    }
  };
  h.Step(100);
  const int32_t counted = banner->AutoMoveCount();
  // Held for 200 frames, moved 30 px up and released: neither a tap nor a flick, and the
  // count waits meanwhile.
  input.PointerDown(centre);
  h.Step();
  drag(30.0f, 200);
  EXPECT_LE(banner->AutoMoveCount(), counted + 1) << "no count while held";
  input.PointerUp({centre.x, centre.y + 30.0f});
  h.Step();
  EXPECT_FALSE(banner->IsMove());
  EXPECT_TRUE(LoadingScene().empty());
  h.Step(10);
  EXPECT_GT(banner->AutoMoveCount(), counted + 1) << "the count goes on after the release";
  // A flick up turns at once, while the finger still moves: the previous banner, from the
  // first the last.
  input.PointerDown(centre);
  h.Step();
  drag(60.0f, 3);
  EXPECT_TRUE(banner->IsMove());
  input.PointerUp({centre.x, centre.y + 60.0f});
  WaitTurn();
  EXPECT_EQ(banner->NowMainBannerIndex(), 2);
  EXPECT_TRUE(LoadingScene().empty()) << "the release after a flick is no tap";
}

TEST_F(BannerCarouselTest, ATapFollowsTheShownBannersLink) {
  struct Case {
    int turns;
    const char* scene;  // the scene loading, "" for none
    int32_t scout;
    bool outside;
  };
  // "scout" opens "scout_ver5" with its id; a league link loads its first piece only.
  const Case cases[] = {
      {0, "scout_ver5", 1101, false}, {1, "league2_select", -1, false}, {2, "", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    ASSERT_TRUE(Build());
    for (int i = 0; i < c.turns; ++i) {
      banner->FlickAction(true);
      WaitTurn();
    }
    FadeManager::InstanceRelease();
    SceneManager::GetInstance()->_scout_init_id = -1;
    engine::ClearOpenedAddresses();
    banner->TouchAction();
    EXPECT_EQ(LoadingScene(), c.scene);
    EXPECT_EQ(SceneManager::GetInstance()->_scout_init_id, c.scout);
    EXPECT_EQ(engine::OpenedAddresses().size(), c.outside ? 1u : 0u);
    menu->ResetOwnerRoomSetting();
    EXPECT_EQ(banner->MainBannerCount(), 0) << "leaving the home clears the carousel";
    FadeManager::InstanceRelease();  // no scene change under the next case
  }
}

TEST_F(BannerCarouselTest, TheEventBannerShowsTheHighestRunningEventWithItsLock) {
  // Every event open; 7 a team battle.
  TimeManager::SetBaseTime("2024-05-01 10:30:00");
  h.MakeCamera();
  auto row = [](int32_t id, int32_t type, int32_t sort, int32_t level) {
    Dict event = eventtest::EventRow(id, type);
    event.Set("banner_open", Value("ev_320x160.png"));
    event.Set("banner_text_open", Value("Event " + std::to_string(id)));
    event.Set("transition_open", Value("scene://league%1"));
    event.Set("banner_view_sort", Value(sort));
    event.Set("banner_open_user_lv", Value(level));
    return event;
  };
  struct Case {
    std::vector<Dict> rows;
    int32_t shown;  // event id, 0 for a hidden banner
    bool locked;
  };
  const Case cases[] = {
      {{row(5, 1, 3, 0), row(6, 1, 7, 0), row(7, 127, 9, 0)}, 6, false},
      {{row(5, 1, 3, 0), row(6, 1, 3, 5)}, 5, false},  // equal keys: the first stays
      {{row(6, 1, 3, 5)}, 6, true},
      {{row(7, 127, 9, 0)}, 0, false},  // team battles have no event banner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Dict table;
    for (size_t i = 0; i < c.rows.size(); ++i) table.Set(std::to_string(i), Value(c.rows[i]));
    ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(table).ok());
    NewMenu();
    ASSERT_TRUE(Build());
    engine::SceneObject* obj = banner->gameObject()->Find("banner_event");
    ASSERT_EQ(obj->activeSelf(), c.shown != 0);
    if (!c.shown) continue;
    ASSERT_NE(banner->GetSubBannerData(), nullptr);
    EXPECT_EQ(banner->GetSubBannerData()->EventId(), c.shown);
    EXPECT_EQ(obj->Find("Text")->GetComponent<engine::TextLabel>()->text(),
              "Event " + std::to_string(c.shown));
    EXPECT_EQ(obj->Find("Lock")->activeSelf(), c.locked);
    if (c.locked) {
      EXPECT_EQ(obj->Find("Lock/Text")->GetComponent<engine::TextLabel>()->text(),
                "Unlocks at owner Lv.5");
    }
    GameLib::GameMgr::GetInstance()->SetEventBannerFlg(false);
    FadeManager::InstanceRelease();
    ASSERT_TRUE(h.TapOn(obj->Path()));
    if (c.locked) {
      EXPECT_TRUE(LoadingScene().empty());
    } else {
      EXPECT_EQ(LoadingScene(), "league2_select%1") << "the scene switch names the league scene";
      EXPECT_TRUE(GameLib::GameMgr::GetInstance()->GetEventBannerFlg());
      EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetEventBannerId(), c.shown);
    }
    FadeManager::InstanceRelease();  // no scene change under the next case
  }
}

TEST_F(BannerCarouselTest, AWebBannerWithoutALinkHasItsButtonOffAndNoBannersBuildNothing) {
  ASSERT_TRUE(Build({{}, 9}));
  engine::SceneObject* web = banner->gameObject()->Find("banner_web_controll");
  ASSERT_TRUE(web->activeSelf());
  EXPECT_FALSE(web->GetComponent<ButtonAction2>()->GetActive());
  // Nothing running and nothing to show: the area reports ready at once.
  std::string none = R"({})";
  testsupport::WriteInstallMaster(BannerDataM::FILE_PATH, none);
  menu->ResetOwnerRoomSetting();
  menu->GetMenuDataManager().ReleaseBannerDataMManager();
  ASSERT_TRUE(Build());
  EXPECT_EQ(banner->MainBannerCount(), 0);
}

}  // namespace
