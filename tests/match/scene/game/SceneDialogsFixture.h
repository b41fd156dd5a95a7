#pragma once

// The match scene on its own layout with the scenes it leaves for as stand-ins, the back key
// reaching it through the game manager's UI kit as in the program: the dialogs' tests of the
// scene and of the shown match share it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "match/scene/game/LeagueGameDialogs.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/match/scene/game/StartResponse.h"
#include "ui/GameMgrUIKit.h"
#include "ui/back/BackButtonCtrl.h"

namespace LeagueGame2::testing {

inline constexpr int32_t DIALOGS_SEED = 2;
inline const std::string kUi = "LeagueGame2/UIItem/";
inline const std::string kCancel = kUi + LeagueGameDialogs::CANCEL_DLG + "/";
inline const std::string kSkip = kUi + LeagueGameDialogs::HALF_TIME_SKIP_DLG + "/";

// The scene switch takes the home scene's name to its present version.
inline constexpr const char* HOME_SCENE_V5 = "ownerroom_v5";

inline std::string ServerPath(const char* path) {
  return "/" + std::string(path);
}

class SceneDialogsTest : public MatchSceneTest {
 protected:
  void SetUp() override {
    // The back key reaches the scene through the game manager's UI kit, as in the program: a
    // manager left by an earlier test would keep the plain part without a back key.
    GameLib::GameMgr::FreeInstance();
    RegisterUIHooks();
    SetUpScene({LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE,
                LeagueRequestPath::END_FIRST_HALF, LeagueRequestPath::RESULT,
                LeagueRequestPath::CANCEL});
    // The scenes the match leaves for, as bare stand-ins.
    for (const char* name : {LeagueGame2::SCENE_HOME, HOME_SCENE_V5, LeagueGame2::SCENE_HALFTIME,
                             LeagueGame2::SCENE_RESULT}) {
      engine::RegisterScene(name, [] { engine::CreateObject("Next"); });
    }
  }

  void TearDown() override {
    MatchSceneTest::TearDown();
    GameLib::GameMgr::SetUIMaker({});
  }

  LeagueGame2* Load() {
    League2Select::League2SelectHolder::SetSubmitRespons(StartResponse(DIALOGS_SEED));
    // Through the scene switch, as the program enters it: its end steps run on the way out.
    FadeManager::GetInstance()->LoadLevel(LeagueGame2::GetSceneName(), LeagueGame2Scene::FADE_SPEED,
                                          -LeagueGame2Scene::FADE_SPEED, false);
    // Set up, and the scene switch over (the back key rests while it runs).
    if (!StepUntil([&] {
          return scene && scene->GetGame() && scene->GetGame()->IsSetup() && !FadeManager::isFade();
        }))
      return nullptr;
    return scene->GetGame();
  }

  static bool Shown(const std::string& path) {
    engine::SceneObject* root = engine::FindObject("LeagueGame2");
    engine::SceneObject* obj = root ? root->Find(path.substr(path.find('/') + 1)) : nullptr;
    return obj != nullptr && obj->activeInHierarchy();
  }
  // Steps the paced frames until the scene has gone to `name`.
  bool ReachScene(const std::string& name) {
    return testsupport::StepUntilPaced(
        h, [&] { return engine::ActiveSceneName() == name && !FadeManager::isFade(); });
  }
  size_t Calls(const char* path) { return server.Calls(ServerPath(path)).size(); }
  std::string FirstHalfSkipField() {
    const auto calls = server.Calls(ServerPath(LeagueRequestPath::END_FIRST_HALF));
    if (calls.empty()) return "none";
    return calls.back().Field("is_halftime_skip").value_or("missing");
  }
};

}  // namespace LeagueGame2::testing
