#pragma once

// The scout screen against the test's server: the sample world's masters and scout list, the
// backgrounds held as loaded, and a stand-in for the draw scene that keeps the play it got.

#include <gtest/gtest.h>

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/scout/ScoutPlayData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "net/cipher/TextUtil.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/dialog/GachaVer5PlayDialog.h"
#include "scout/menu/rarity/RarityDialog.h"
#include "scout/menu/screen/GachaVer5Manager.h"
#include "scout/menu/unit/GachaVer5Unit.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/support/SampleSceneFixture.h"
#include "tests/support/pictures/HeldPictures.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace scouttest {

inline constexpr const char* kList = "/web/scout/get_gacha_ver5.php";
inline constexpr const char* kCanvas = "GachaVer5Manager/Canvas/";

using testsupport::SampleFile;

// The draw scenes come later; this one keeps what the screen handed on.
struct DrawStandIn : engine::Component {
  static inline std::shared_ptr<GameLib::ScoutPlayData> received;
  void Awake() override { received = GameLib::GameMgr::GetInstance()->ScoutPlayData; }
};

class ScoutScreen : public testsupport::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    RegisterScoutMenuComponents();
    testsupport::RegisterMadeScene(GachaVer5Manager::kSceneName, CreateGachaVer5Scene);
    DrawStandIn::received = nullptr;
    engine::RegisterScene("scout_production",
                          [] { engine::CreateObject("DrawStandIn")->AddComponent<DrawStandIn>(); });
    for (const char* table : {"scout_data_m", "box_data_m", "aokawa_data_m", "scout_view_data_m",
                              "gacha_discount_data_m", "scout_campaign_data_m"})
      WriteMaster(table);
    Serve("web/scout/get_gacha_ver5.php");
    TimeManager::SetBaseTime("2025-05-01 10:00:00");
  }
  void TearDown() override {
    DrawStandIn::received = nullptr;
    SampleSceneTest::TearDown();
  }
  // The backgrounds the sample world's scouts name, held as loaded (under a key of the test,
  // so that a scene's release keeps them).
  static void HoldBackgrounds() {
    const auto sprite = testsupport::PlainSprite("bg");
    for (int32_t bg_id : {1, 2, 3})
      testsupport::HoldBundle(GameLib::GameAssetMgr::ASSET_TYPE_BG,
                              GameLib::GameAssetMgr::GetPath_bg(bg_id), {sprite},
                              "ScoutScreenTests");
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

  static int32_t Selected() {
    for (const auto& [set_id, banner] :
         Screen().Banners().GetGachaVer5BannerManager().GetGachaVer5BannerDic()) {
      if (banner->GetObj()->FindDeep("banner_effect")->activeSelf()) return set_id;
    }
    return -1;
  }
};

}  // namespace scouttest
