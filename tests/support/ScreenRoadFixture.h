#pragma once

// Header-only, for test programs that link the UI and display kits: the server road of
// tests/net with a temporary data folder and the UI and display kits' parts for the game
// manager, taken down again (game manager, back-key targets, UI maker) at the end.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "display/DisplayComponents.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace testsupport {

// The scene `scene` made by `make` (its maker, giving its manager), without the install and
// login checks: the test's server answers the scene's own requests only.
template <class Make>
void RegisterMadeScene(const std::string& scene, Make make) {
  engine::RegisterScene(scene, [make] {
    CommonManager* manager = make();
    manager->_install_start = false;
    manager->_check_login = false;
  });
}

class ScreenRoadTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    engine::Files::SetDataDir(data.path());
    RegisterUIHooks();
    RegisterUIComponents();
    RegisterDisplayComponents();
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::SetUIMaker({});
    ResetHooks();
    RoadTest::TearDown();
    engine::Files::SetDataDir("");
  }
  // After the UI maker's reset, before the road's: hooks a fixture installed.
  virtual void ResetHooks() {}

  TempFolder data;
};

}  // namespace testsupport
