#pragma once

// The mission scene tests' fixture: the sample scene fixture (tests/support) with the
// missions' parts and scenes, the reward masters and pictures on request, and a stand-in for
// every scene the missions leave to.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/scene/CommonManager.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Json.h"
#include "missions/MissionsComponents.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/support/SampleSceneFixture.h"
#include "tests/support/pictures/HeldPictures.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace missionstest {

using testsupport::SampleFile;

class MissionsTest : public testsupport::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    RegisterMissionsComponents();
    // The scenes without the install and login checks: the test's server answers the
    // missions' requests only.
    for (const char* scene : {"challenge", "my_stamem", "bingo"}) RegisterWithoutStartChecks(scene);
    RegisterStandIns({"ownerroom", "ownerroom_v5", "present", "shop", "league", "league2_select",
                      "manage2", "team_edit"});
  }
  static void RegisterWithoutStartChecks(const std::string& scene) {
    struct Layout {
      const char* scene;
      const char* path;
      const char* root;
    };
    static constexpr Layout kLayouts[] = {
        {"challenge", "Prefabs/Challenge/Challenge", "ChallengeSceneManager"},
        {"my_stamem", "Prefabs/MyStamem/MyStamem", "MyStaMemSceneManager"},
        {"bingo", "Prefabs/Bingo/Bingo", "BingoManager"},
    };
    const Layout* layout = nullptr;
    for (const Layout& entry : kLayouts)
      if (scene == entry.scene) layout = &entry;
    ASSERT_TRUE(layout) << scene;
    RegisterWithoutStartChecks(scene, layout->path, layout->root);
  }
  using HomeTest::RegisterWithoutStartChecks;
  // The sample world's bingo masters in the install folder.
  static void WriteBingoMasters() {
    for (const char* table : {"bingo_period_data_m", "bingo_data_m", "bingo_line_data_m",
                              "bingo_unit_data_m", "bingo_unit_type_data_m"})
      WriteMaster(table);
  }
  // The sample world's item and heroine masters, which reward names and icons read.
  static void LoadSampleItemsAndCharas() {
    const auto items = Json::Parse(SampleFile("masters/item_data_m.json"));
    ASSERT_TRUE(items && ItemManager::SetItemData(items->AsDict()));
    const auto charas = Json::Parse(SampleFile("masters/chara_data_m.json"));
    ASSERT_TRUE(charas && GameLib::CharaMasterData::SetCharaMasterData(charas->AsDict()));
  }
  // Pictures held as loaded under a key of the test, so that no load reaches the empty picture
  // server and a scene's release keeps them.
  static void HoldPictures(const std::vector<int32_t>& items,
                           const std::vector<std::array<int32_t, 3>>& charas,
                           const std::vector<std::array<int32_t, 3>>& cutins = {}) {
    using GameLib::GameAssetMgr;
    const auto sprite = testsupport::PlainSprite("picture");
    for (int32_t item : items)
      testsupport::HoldBundle(GameAssetMgr::ASSET_TYPE_ITEM, GameAssetMgr::GetPath_item(item),
                              {sprite}, "MissionsTests");
    // A heroine icon is also found by its name, "icon_" with pose and costume.
    for (const auto& [id, pose, costume] : charas) {
      char name[32];
      std::snprintf(name, sizeof name, "icon_%02d%02d", pose, costume);
      testsupport::HoldBundle(GameAssetMgr::ASSET_TYPE_CHARA_ICON,
                              GameAssetMgr::GetPath_chara_icon(id, pose, costume),
                              {sprite, testsupport::PlainSprite(name, "picture")}, "MissionsTests");
    }
    for (const auto& [id, pose, costume] : cutins)
      testsupport::HoldBundle(GameAssetMgr::ASSET_TYPE_CHARA_CUTIN,
                              GameAssetMgr::GetPath_chara_cutin(id, pose, costume), {sprite},
                              "MissionsTests");
  }
  // Standing pictures of heroines (pose, costume) as loaded.
  static void HoldStanding(const std::vector<std::array<int32_t, 3>>& charas) {
    const auto sprite = testsupport::PlainSprite("standing");
    for (const auto& [id, pose, costume] : charas)
      testsupport::HoldBundle(GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
                              GameLib::GameAssetMgr::GetPath_chara(id, pose, costume), {sprite},
                              "MissionsTests");
  }
  // Answers the shown error panel with its cancel button.
  bool CancelPanel() {
    if (!StepUntil([this] { return Panel() != nullptr; })) return false;
    h.Step(3);
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
    return true;
  }
};

}  // namespace missionstest
