#pragma once

// Header-only, for test programs that link the UI and display kits: the server road of
// tests/net with a temporary data folder and the UI and display kits' parts for the game
// manager, taken down again (game manager, back-key targets, UI maker) at the end.

#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "display/DisplayComponents.h"
#include "engine/io/Files.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace testsupport {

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
