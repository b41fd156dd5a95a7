#pragma once

// The match scene "league_game2" on a loopback game server: the card masters, a data folder,
// the token answered, canned answers for the match's requests, and the scene registered with
// its install and login steps off (the server only answers the match), on the scene's own
// layout. The tests of the scene and of the screen on it share it.

#include <functional>
#include <string>
#include <vector>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Files.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace LeagueGame2::testing {

class MatchSceneTest : public roadtest::RoadTest {
 protected:
  struct CardMasters : charatest::CharaMasterFixture {
    using CharaMasterFixture::SetUp;
    using CharaMasterFixture::TearDown;
    void TestBody() override {}
  };

  // Each of the paths answers {"res_code":0}.
  void SetUpScene(const std::vector<const char*>& answered_paths) {
    RoadTest::SetUp();
    masters.SetUp();
    engine::Files::SetDataDir(data.path());
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    // The data loader (the players' voices) runs on this test's system behaviour, not on one a
    // test before made.
    GameLib::GameMgr::GetInstance()->CreateSysObj("MatchSceneTest");
    DataLoaderMgr::GetInstance()->setup(GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour());
    for (const char* path : answered_paths)
      server.Answer("/" + std::string(path), R"({"res_code":0})");
    engine::RegisterScene(LeagueGame2::GetSceneName(), [this] {
      // The program's own layout: its camera and dialogs.
      auto* mgr = CreateLeagueGame2SceneRoot()->AddComponent<LeagueGame2Scene>(7);
      mgr->_install_start = false;
      mgr->_check_login = false;
      scene = mgr;
    });
  }
  void TearDown() override {
    League2Select::League2SelectHolder::ClearSubmitRespons();
    FadeManager::InstanceRelease();
    DataLoaderMgr::FreeInstance();
    GameLib::GameMgr::FreeInstance();
    SceneSwitchHooks::Installed() = {};
    masters.TearDown();
    engine::Files::SetDataDir("");
    RoadTest::TearDown();
  }

  CardMasters masters;
  testsupport::TempFolder data;
  engine::ObjRef<LeagueGame2Scene> scene;
  // The asset server has none of the match's pictures: the scene goes on without them.
  testsupport::PictureServer pictures;
};

}  // namespace LeagueGame2::testing
