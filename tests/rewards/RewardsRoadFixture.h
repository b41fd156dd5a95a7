#pragma once

// The reward windows' fixture: the server road of tests/net, a temp data folder, the kits and
// the reward folder's templates, and the game manager's system object.

#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "display/DisplayComponents.h"
#include "engine/io/Browser.h"
#include "engine/io/Files.h"
#include "foundation/time/TimeManager.h"
#include "rewards/RewardsComponents.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace rewardstest {

class RewardsRoadTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    engine::Files::SetDataDir(data.path());
    RegisterUIHooks();
    RegisterUIComponents();
    RegisterDisplayComponents();
    RegisterRewardsComponents();
    TimeManager::SetBaseTime("2025-03-01 10:00:00");
    GameLib::GameMgr::GetInstance()->CreateSysObj("RewardsTest");
    engine::ClearOpenedAddresses();
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::SetUIMaker({});
    RoadTest::TearDown();
    engine::Files::SetDataDir("");
    engine::ClearOpenedAddresses();
  }
  BackButtonCtrl& BackKey() { return *GameLib::GameMgr::GetInstance()->GetBackButtonCtrl(); }

  testsupport::TempFolder data;
};

}  // namespace rewardstest
