// The debug scenes belong to developer builds only.

#include <gtest/gtest.h>

#include "app/DebugTools.h"
#include "app/run/AppConfig.h"
#include "app/scenes/BootScene.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "tests/app/CommandLineParse.h"
#include "tests/support/Harness.h"

namespace {

// Compares what HasDebugTools answers with what the build really offers: the scene registry after
// the boot registration, and the command line's reading of --debug-scene. Both tests run in either
// kind of build and take their expectation from that answer.
TEST(DebugTools, TheBootRegistersTheDebugSceneOnlyInADeveloperBuild) {
  testsupport::Harness h;
  app::RegisterBootScene(app::AppConfig{});
  EXPECT_TRUE(h.engine().scenes().IsRegistered("title"));
  EXPECT_EQ(h.engine().scenes().IsRegistered("debug"), app::HasDebugTools());
#if !PITCH_DEBUG_SCENES
  // The comparison above would also pass if both sides were true, so this pins the answer to false
  // when the scenes are compiled out.
  EXPECT_FALSE(app::HasDebugTools());
#endif
}

TEST(DebugTools, OnlyABuildWithTheDebugScenesStartsInThem) {
  const apptest::Parsed parsed = apptest::Parse({"--debug-scene"});
  if (app::HasDebugTools()) {
    EXPECT_EQ(parsed.outcome, app::ParseOutcome::Run);
    EXPECT_TRUE(parsed.config.debug_scene);
  } else {
    EXPECT_EQ(parsed.outcome, app::ParseOutcome::Error);
    // The message has to name the refused option, whatever its other wording.
    EXPECT_NE(parsed.message.find("--debug-scene"), std::string::npos) << parsed.message;
  }
}

}  // namespace
