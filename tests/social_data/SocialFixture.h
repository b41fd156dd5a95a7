#pragma once

// The social data tests' fixture: the server road against the envelope server, a temp data
// folder, the UI kit's parts for the game manager and the templates of this folder.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "data/DataComponents.h"
#include "foundation/time/TimeManager.h"
#include "social_data/SocialDataComponents.h"
#include "tests/support/ScreenRoadFixture.h"

namespace socialtest {

class SocialTest : public testsupport::ScreenRoadTest {
 protected:
  void SetUp() override {
    ScreenRoadTest::SetUp();
    RegisterDataComponents();
    RegisterSocialDataComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
  }
  std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }
  // An answer in the envelope with "res_code" 0 and these members ("{...}" without braces).
  void Answer(const std::string& path, const std::string& members) {
    server.Answer("/" + path, "{\"res_code\":0" + (members.empty() ? "" : "," + members) + "}");
  }
};

}  // namespace socialtest
