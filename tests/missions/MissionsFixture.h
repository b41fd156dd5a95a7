#pragma once

// The mission scene tests' fixture: the home fixture's server road and game manager, the
// sample world's mission masters in the install folder and its answers on the game server,
// and a stand-in for every scene the missions leave to.

#include <fstream>
#include <sstream>
#include <string>

#include <array>
#include <cstdio>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/scene/CommonManager.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Json.h"
#include "missions/MissionsComponents.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/home/HomeFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace missionstest {

inline std::string SampleFile(const std::string& path) {
  std::ifstream in(std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MissionsTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterMissionsComponents();
    // The scenes without the install and login checks: the test's server answers the
    // missions' requests only.
    for (const char* scene : {"challenge", "my_stamem", "bingo"}) RegisterWithoutStartChecks(scene);
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    for (const char* scene : {"ownerroom", "ownerroom_v5", "present", "shop", "league",
                              "league2_select", "manage2", "team_edit"})
      engine::RegisterScene(scene, [] { engine::CreateObject("StandIn"); });
    ASSERT_TRUE(engine::Files::MakeDirs(Common::GetInstallDirPath() + "db"));
    // No picture server: the loads end without pictures.
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
  }
  void TearDown() override {
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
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
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "picture");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "picture");
    auto assets = GameLib::GameAssetMgr::GetInstance();
    for (int32_t item : items)
      assets->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(item), {sprite}),
          "MissionsTests");
    // A heroine icon is also found by its name, "icon_" with pose and costume.
    for (const auto& [id, pose, costume] : charas) {
      char name[32];
      std::snprintf(name, sizeof name, "icon_%02d%02d", pose, costume);
      auto named = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name);
      assets->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_icon(id, pose, costume),
                               {sprite, named}),
          "MissionsTests");
    }
    for (const auto& [id, pose, costume] : cutins)
      assets->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_CUTIN,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_cutin(id, pose, costume),
                               {sprite}),
          "MissionsTests");
  }
  // Standing pictures of heroines (pose, costume) as loaded.
  static void HoldStanding(const std::vector<std::array<int32_t, 3>>& charas) {
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "standing");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "standing");
    for (const auto& [id, pose, costume] : charas)
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara(id, pose, costume), {sprite}),
          "MissionsTests");
  }
  static void WriteMaster(const std::string& table) {
    ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
        Common::GetLocalInstallFilePath("db/" + table + ".dat"),
        SampleFile("masters/" + table + ".json"), Common::RESPONSE_ENCRYPT_STR()))
        << table;
  }
  void Serve(const std::string& path) {
    server.Answer("/" + path, SampleFile("answers/" + path + ".json"));
  }
  // The text a label shows (a TextUnit's, else the plain label's); "<none>" without either.
  // The scenes answer within seconds; a fault fails the wait soon.
  bool StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
    return RoadTest::StepUntil(done, seconds);
  }
  // Leaves the scene as a player does, through the scene switch.
  static void Leave(const std::string& scene) {
    FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
  }
  static std::string Text(const engine::SceneObject* obj) {
    if (!obj) return "<none>";
    if (auto* unit = obj->GetComponent<TextUnit>()) return unit->_text;
    if (auto* label = obj->GetComponent<engine::TextLabel>()) return label->text();
    return "<none>";
  }
  static std::string Text(const engine::SceneObject* root, const std::string& path) {
    return Text(root ? root->Find(path) : nullptr);
  }
  static bool Shown(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    return obj && obj->activeInHierarchy();
  }
  // Presses the button at path below root (a sprite or a canvas button), as a tap does.
  static bool Press(const engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    if (!obj || !obj->activeInHierarchy()) return false;
    if (auto* button = obj->GetComponent<ButtonAction>()) {
      if (button->_invalid_flg) return true;
      button->Action();
      return true;
    }
    if (auto* button = obj->GetComponent<ButtonAction2>()) {
      if (button->_invalid_flg) return true;
      button->Action();
      return true;
    }
    return false;
  }
  // Answers the shown error panel with its cancel button.
  bool CancelPanel() {
    if (!StepUntil([this] { return Panel() != nullptr; })) return false;
    h.Step(3);
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
    return true;
  }

  testsupport::LoopbackServer assets;
};

}  // namespace missionstest
