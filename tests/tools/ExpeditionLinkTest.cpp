// The tour through the whole client against the stand-in server: a scene link opens
// "expedition", whose sample record has ended, so its end production plays and the result
// follows.

#include <gtest/gtest.h>

#include <optional>

#include "club/expedition/ExpeditionManager.h"
#include "core/game/GameMgr.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ArtWorldTest;
using sampletest::ClientStart;

TEST_F(ArtWorldTest, ALinkOpensTheTourOnItsResultAfterTheEndProduction) {
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://expedition");
  Expedition::ExpeditionManager* tour = nullptr;
  const bool ready = client.OpenLaunchedScene([&] {
    tour = Expedition::ExpeditionManager::Active();
    return engine::ActiveSceneName() == Expedition::ExpeditionManager::SCENE_NAME &&
           !FadeManager::isFade() && tour && tour->IsPreparationEnd();
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  ASSERT_EQ(tour->SceneType(), 2) << "the sample tour has ended";
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    engine::SceneObject* title = tour->Screen(2)->Find("result_title");
    return title && title->activeInHierarchy();
  }));
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  EXPECT_NE(shot.Save("expedition_link_result"), "");
}

}  // namespace
