#pragma once

// The club scene tests' fixture: the home fixture's server road and game manager, the sample
// world's club masters in the install folder and its answers on the game server, the
// response step storing the per-user sets of "udres", and stand-ins for the scenes the club
// leaves to.

#include <fstream>
#include <sstream>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "club/ClubComponents.h"
#include "club/manage/ManageLog.h"
#include "club/manage/ManageUserData.h"
#include "core/scene/CommonManager.h"
#include "data/UserDataManager.h"
#include "data/expedition/ExditionUserData.h"
#include "data/item/UserItemHolder.h"
#include "display/text/TextUnit.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "net/request/HttpRequest2.h"
#include "tests/home/HomeFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace clubtest {

inline std::string SampleFile(const std::string& path) {
  std::ifstream in(std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ClubTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterClubComponents();
    using GameLib::UserDataManager;
    UserDataManager::SetBuilder(UserDataManager::DataType::MANAGE, &Manage::ManageUserData::Build);
    UserDataManager::SetBuilder(UserDataManager::DataType::MANAGE_LOG, &Manage2::ManageLog::Build);
    UserDataManager::SetBuilder(UserDataManager::DataType::EXPEDITION,
                                &GameLib::ExpeditionData::ExditionUserData::Build);
    HttpRequest2Hooks hooks = HttpRequest2::Hooks();
    hooks.update_system_respons = [this](Dict& res) {
      ++system_steps;
      if (const Value* udres = res.Find("udres"))
        UserDataManager::GetInstance()->ApplyUdres(*udres);
      return ReadStatus();
    };
    HttpRequest2::SetHooks(std::move(hooks));
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    for (const char* scene : {"ownerroom", "ownerroom_v5", "shop"})
      engine::RegisterScene(scene, [] { engine::CreateObject("StandIn"); });
    ASSERT_TRUE(engine::Files::MakeDirs(Common::GetInstallDirPath() + "db"));
    // No picture server: the loads end without pictures.
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
    // The facility bundles held as loaded under a key of the test, so no load reaches the
    // empty picture server and the scene's release keeps them.
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "picture");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "picture");
    for (int32_t type = 0; type < 3; ++type)
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_ETC,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_manage_type(type), {sprite}),
          "ClubTests");
  }
  void TearDown() override {
    UserItemHolder::SetCurrencySource({});
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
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
  bool StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
    return RoadTest::StepUntil(done, seconds);
  }
  static void Leave(const std::string& scene) {
    FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
  }
  static std::string Text(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    if (!obj) return "<none>";
    if (auto* unit = obj->GetComponent<TextUnit>()) return unit->_text;
    if (auto* label = obj->GetComponent<engine::TextLabel>()) return label->text();
    return "<none>";
  }
  static bool Shown(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    return obj && obj->activeInHierarchy();
  }
  // Presses the button at path below root (root itself for ""), as a tap does; false when it
  // is not there or hidden.
  static bool Press(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = !root || path.empty() ? root : root->Find(path);
    auto* button = obj && obj->activeInHierarchy() ? obj->GetComponent<ButtonAction>() : nullptr;
    if (!button) return false;
    if (!button->_invalid_flg) button->Action();
    return true;
  }

  testsupport::LoopbackServer assets;
};

}  // namespace clubtest
