#pragma once

// The social data tests' fixture: the server road against the envelope server, a temp data
// folder, the UI kit's parts for the game manager and the templates of this folder.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "data/DataComponents.h"
#include "display/DisplayComponents.h"
#include "engine/io/Files.h"
#include "foundation/time/TimeManager.h"
#include "social/data/SocialDataComponents.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace socialtest {

class SocialTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    engine::Files::SetDataDir(data.path());
    RegisterUIHooks();
    RegisterUIComponents();
    RegisterDisplayComponents();
    RegisterDataComponents();
    RegisterSocialDataComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::SetUIMaker({});
    RoadTest::TearDown();
    engine::Files::SetDataDir("");
  }
  std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }
  // An answer in the envelope with "res_code" 0 and these members ("{...}" without braces).
  void Answer(const std::string& path, const std::string& members) {
    server.Answer("/" + path, "{\"res_code\":0" + (members.empty() ? "" : "," + members) + "}");
  }

  testsupport::TempFolder data;
};

}  // namespace socialtest
