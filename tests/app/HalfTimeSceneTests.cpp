// The half-time scene's registration: the name the match and the scene switch load.
#include <gtest/gtest.h>

#include "app/scenes/HalfTimeScene.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Harness.h"

namespace {

TEST(HalfTimeSceneRegistration, RegistersTheHalfTimeSceneName) {
  testsupport::Harness h;
  EXPECT_FALSE(h.engine().scenes().IsRegistered("league_game_halftime2"));
  app::RegisterHalfTimeScene();
  EXPECT_TRUE(h.engine().scenes().IsRegistered("league_game_halftime2"));
}

}  // namespace
