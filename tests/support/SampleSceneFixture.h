#pragma once

// Header-only, for the scene tests of the screens the home screen leads to: the home fixture's
// server road and game manager, the token answered, the sample world's masters written to the
// install folder and its answers served on request, an empty picture server (loads end without
// pictures), stand-in scenes to leave to, and the reading and tapping of a scene's objects.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "display/text/TextUnit.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLabel.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/SampleWorldFile.h"
#include "tests/support/servers/LoopbackServer.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace testsupport {

class SampleSceneTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    ASSERT_TRUE(engine::Files::MakeDirs(Common::GetInstallDirPath() + "db"));
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
  }
  void TearDown() override {
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
  }
  // Each scene an empty object named "StandIn", for the scenes a test leaves to.
  static void RegisterStandIns(std::initializer_list<const char*> scenes) {
    for (const char* scene : scenes)
      engine::RegisterScene(scene, [] { engine::CreateObject("StandIn"); });
  }
  // The sample world's master table in the install folder, as the download leaves it.
  static void WriteMaster(const std::string& table) {
    WriteInstallMaster("db/" + table + ".dat", SampleFile("masters/" + table + ".json"));
  }
  // The sample world's answer for path on the game server.
  void Serve(const std::string& path) {
    server.Answer("/" + path, SampleFile("answers/" + path + ".json"));
  }
  // Leaves the scene as a player does, through the scene switch.
  static void Leave(const std::string& scene) {
    FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
  }
  // The text a label shows (a TextUnit's, else the plain label's); "<none>" without either.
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
  // Presses the button at path below root (root itself for ""), a sprite or a canvas button,
  // as a tap does; false when it is not there, hidden or no button. A disabled button takes
  // the tap and does nothing.
  static bool Press(const engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    if (!obj || !obj->activeInHierarchy()) return false;
    if (auto* button = obj->GetComponent<ButtonAction>()) {
      if (!button->_invalid_flg) button->Action();
      return true;
    }
    if (auto* button = obj->GetComponent<ButtonAction2>()) {
      if (!button->_invalid_flg) button->Action();
      return true;
    }
    return false;
  }

  LoopbackServer assets;
};

}  // namespace testsupport
