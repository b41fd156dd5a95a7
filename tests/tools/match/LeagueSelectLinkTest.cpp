// A launch link naming the league select opens it once the home has shown its first-visit
// notices: the scene shows its layout through its own camera, with the sample league's symbol
// picture from the data server.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ArtWorldTest;
using sampletest::ClientStart;

TEST_F(ArtWorldTest, ASceneLinkOpensTheLeagueSelectFromHomeWithItsSymbolPicture) {
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://league");
  using League2Select::Main_League2Select;
  const bool shown = client.OpenLaunchedScene([] {
    const auto* manager = engine::FindObjectOfType<Main_League2Select>();
    return engine::ActiveSceneName() == Main_League2Select::SCENE_NAME && !FadeManager::isFade() &&
           manager && manager->ActiveSubWnd();
  });
  ASSERT_TRUE(shown && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  EXPECT_NE(shot.Save("league_select_from_link"), "");
  // The symbol's white disc against its shield (pixels counted from the bottom): drawn only when
  // the picture arrived and the layout has a camera to show it.
  EXPECT_GT(shot.Pixel(229, 386).g, shot.Pixel(229, 340).g + 0.1f);
}

}  // namespace
