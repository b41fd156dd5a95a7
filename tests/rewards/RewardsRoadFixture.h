#pragma once

// The reward windows' fixture: the server road of tests/net, a temp data folder, the kits and
// the reward folder's templates, and the game manager's system object.

#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "engine/io/Browser.h"
#include "foundation/time/TimeManager.h"
#include "rewards/RewardsComponents.h"
#include "tests/support/ScreenRoadFixture.h"

namespace rewardstest {

class RewardsRoadTest : public testsupport::ScreenRoadTest {
 protected:
  void SetUp() override {
    ScreenRoadTest::SetUp();
    RegisterRewardsComponents();
    TimeManager::SetBaseTime("2025-03-01 10:00:00");
    GameLib::GameMgr::GetInstance()->CreateSysObj("RewardsTest");
    engine::ClearOpenedAddresses();
  }
  void TearDown() override {
    ScreenRoadTest::TearDown();
    engine::ClearOpenedAddresses();
  }
  BackButtonCtrl& BackKey() { return *GameLib::GameMgr::GetInstance()->GetBackButtonCtrl(); }
};

}  // namespace rewardstest
