#pragma once

// A match with its screen attached on the headless harness, stepped frame by frame as the match
// scene drives it (shared by the shown-match tests).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "tests/match/presentation/uniform/FakeUniformAssets.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {

constexpr int32_t SEED = 2;
constexpr float FRAME_SECONDS = 1.0f / 30.0f;

class ShownMatchTest : public charatest::CharaMasterFixture {
 protected:
  // Builds the match from the response and attaches the screen before its first step.
  void Start(Dict response) {
    ASSERT_TRUE(g.Start(response));
    Attach();
  }
  // The screen on the game as it stands.
  void Attach() {
    harness.MakeCamera();
    root = engine::CreateObject("MatchScreen");
    view = std::make_unique<LeagueMatchView>(g.game, root, std::make_unique<FakeUniformAssets>());
  }
  // One frame of the match and its screen, as the scene drives them.
  void Frame() {
    g.game.Step();
    view->UpdateFrame(FRAME_SECONDS);
    harness.Step();
  }
  bool FramesUntil(const std::function<bool()>& done, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  int32_t Turns() { return g.game.GetPitch().GetTurnCnt(); }
  // Whether the object under the screen is shown.
  bool Shown(const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    return obj != nullptr && obj->activeInHierarchy();
  }

  testsupport::Harness harness;
  testing::RecordedGame g{7};
  engine::SceneObject* root = nullptr;
  std::unique_ptr<LeagueMatchView> view;
};

}  // namespace LeagueGame2
