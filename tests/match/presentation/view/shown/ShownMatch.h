#pragma once

// A match with its screen attached on the headless harness, stepped frame by frame as the match
// scene drives it (shared by the shown-match tests).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/LoadingQueue.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/presentation/uniform/FakeUniformAssets.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/Harness.h"
#include "tests/support/servers/PictureServer.h"

namespace LeagueGame2 {

constexpr int32_t SEED = 2;
constexpr float FRAME_SECONDS = 1.0f / 30.0f;

// Plays the first half without the screen, its half-time wait included; the second half too
// when asked.
inline void PlayHeadless(testing::RecordedGame& game, bool both_halves) {
  game.PlayHalf();
  for (int i = 0; i < 200 && game.game.GetHalfTimeSkipDlg(); ++i) game.game.Step();
  if (!both_halves) return;
  const testing::Posted* first_half = game.Last(LeagueRequestPath::END_FIRST_HALF);
  if (first_half == nullptr) return;
  game.game.OnResponse(first_half->key, nullptr);
  game.PlayHalf();
}

// The first seed whose match without the screen passes the check; the shown match draws the
// same, so the seed stays right when the simulation's tuning changes. 0 when none does.
inline int32_t FindSeed(bool both_halves, const std::function<bool(LeagueGame2&)>& fits) {
  for (int32_t seed = 1; seed <= 60; ++seed) {
    testing::RecordedGame game{7};
    if (!game.Start(testing::StartResponse(seed))) continue;
    PlayHeadless(game, both_halves);
    if (fits(game.game)) return seed;
  }
  return 0;
}

// The match scene's own layout (its camera and UI root), which the screen goes under.
inline engine::SceneObject* InstantiateSceneLayout() {
  RegisterMatchComponents();
  engine::SceneObject* root = engine::Instantiate(LeagueGame2Scene::SCENE_TEMPLATE);
  if (root) root->SetName(LeagueGame2Scene::ROOT_NAME);
  return root;
}

class ShownMatchTest : public charatest::CharaMasterFixture {
 protected:
  // The downloads (the players' voices among them) run on this test's system object, as in the
  // program, not on one a test before made; the game clock runs far ahead of real time here,
  // so no download times out on it.
  ShownMatchTest() : _time_out(CommonConfig::DataDownloadTimeOut()) {
    // A queue or bank left by a test before runs on objects and a server that have gone.
    GameLib::LoadingQueue::FreeInstance();
    GameLib::GameAssetMgr::FreeInstance();
    auto mgr = GameLib::GameMgr::GetInstance();
    mgr->CreateSysObj("ShownMatchTest");
    DataLoaderMgr::GetInstance()->setup(mgr->GetSystemScenebehaviour());
    CommonConfig::SetDataDownloadTimeOut(-1);
  }
  ~ShownMatchTest() override {
    CommonConfig::SetDataDownloadTimeOut(_time_out);
    DataLoaderMgr::FreeInstance();
    GameLib::GameAssetMgr::FreeInstance();
    GameLib::LoadingQueue::FreeInstance();
    GameLib::GameMgr::FreeInstance();
  }
  // Builds the match from the response and attaches the screen before its first step.
  void Start(Dict response) {
    ASSERT_TRUE(g.Start(response));
    Attach();
  }
  // The screen's start-up loads have had their answers; until then the match takes no step.
  bool StartLoadsEnd() {
    return FramesUntil([&] { return g.game.IsAssetLoadEnd(); }, 300);
  }
  // The screen on the game as it stands, under the scene's own layout (its camera and UI
  // root); its uniforms from the stand-in unless given.
  void Attach(std::unique_ptr<UniformAssets> uniforms = std::make_unique<FakeUniformAssets>()) {
    root = InstantiateSceneLayout();
    ASSERT_NE(root, nullptr);
    view = std::make_unique<LeagueMatchView>(g.game, root, std::move(uniforms));
    screen = view->GetScreen().GetRoot();
    ASSERT_NE(screen, nullptr);
  }
  // One frame of the match and its screen, as the scene drives them.
  void Frame() {
    g.game.Step();
    view->UpdateFrame(FRAME_SECONDS);
    harness.Step();
  }
  // Frames stepped while an asset load waits on the server's thread do not count. A frame is
  // `step` when given, else Frame().
  bool FramesUntil(const std::function<bool()>& done, int max_frames,
                   const std::function<void()>& step = {}) {
    const std::function<void()> frame = step ? step : [this] { Frame(); };
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      const bool answered = testsupport::WaitUntil([&] {
        if (done() || !testsupport::AssetLoadsRunning()) return true;
        frame();
        return false;
      });
      if (!answered) return false;
      if (done()) return true;
      frame();
    }
    return done();
  }
  int32_t Turns() { return g.game.GetPitch().GetTurnCnt(); }
  // Whether the object under the screen's "MatchView", or else under the scene's layout, is
  // shown.
  bool Shown(const std::string& path) {
    engine::SceneObject* obj = screen->Find(path);
    if (obj == nullptr) obj = root->Find(path);
    return obj != nullptr && obj->activeInHierarchy();
  }

  // The asset server has none of the match's bundles: they are gone without.
  testsupport::PictureServer pictures;
  testsupport::Harness harness;
  testing::RecordedGame g{7};
  // The scene's layout and the screen's "MatchView" under it.
  engine::SceneObject* root = nullptr;
  engine::SceneObject* screen = nullptr;
  std::unique_ptr<LeagueMatchView> view;

 private:
  int32_t _time_out;
};

}  // namespace LeagueGame2
