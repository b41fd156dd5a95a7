// The debug scenes belong to developer builds only.

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/BootScene.h"
#include "app/DebugTools.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Harness.h"

namespace {

TEST(DebugTools, TheBootRegistersTheDebugSceneOnlyInADeveloperBuild) {
  testsupport::Harness h;
  app::RegisterBootScene(app::AppConfig{});
  EXPECT_TRUE(h.engine().scenes().IsRegistered("title"));
  EXPECT_EQ(h.engine().scenes().IsRegistered("debug"), app::HasDebugTools());
#if !PITCH_DEBUG_SCENES
  EXPECT_FALSE(app::HasDebugTools());
#endif
}

}  // namespace
