// The program's own shown match, drawn: the whole client against the stand-in server, wired as
// main.cpp wires it for a window (the match screen registered with the match scene), boots to
// the home scene, starts the league match and draws it. The frames must show the pitch, its
// players and the score board through the scene's own cameras, not a black screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MatchRun.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/SampleClient.h"

namespace {

constexpr int32_t kSeed = 7;
constexpr double kLimitSeconds = 300.0;

// The share of a grid of points inside the sprite's drawn rectangle whose pixel passes `fits`.
template <typename Fits>
float Coverage(testsupport::Screenshot& shot, const engine::SceneObject* obj, Fits fits) {
  const auto* sprite = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (sprite == nullptr || camera == nullptr) return 0.0f;
  const engine::Bounds bounds = sprite->bounds();
  const engine::Vec3 lo = camera->WorldToScreen(bounds.min());
  const engine::Vec3 hi = camera->WorldToScreen(bounds.max());
  constexpr int kGrid = 12;
  int fitting = 0;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const float fx = (static_cast<float>(i) + 0.5f) / kGrid;
      const float fy = (static_cast<float>(j) + 0.5f) / kGrid;
      const int x = static_cast<int>(lo.x + (hi.x - lo.x) * fx);
      const int y = static_cast<int>(lo.y + (hi.y - lo.y) * fy);
      if (fits(shot.Pixel(x, y))) ++fitting;
    }
  }
  return static_cast<float>(fitting) / (kGrid * kGrid);
}

class ShownMatchRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioDevice::Install(std::make_shared<testsupport::RecordingAudioBackend>());
    std::string error;
    ASSERT_TRUE(sampletest::BuildSampleWorld(folder / "world", &error)) << error;
    // The art set beside it, as ./scripts/run serves it: the caution scene preloads the icons.
    ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
    server = std::make_unique<sampletest::SampleServer>(folder / "world", folder / "art");
  }
  void TearDown() override { engine::AudioDevice::Install(nullptr); }

  testsupport::TempFolder folder;
  std::unique_ptr<sampletest::SampleServer> server;
};

TEST_F(ShownMatchRunTest, TheProgramsShownMatchDrawsThePitchItsPlayersAndTheScoreBoard) {
  const std::string data_dir = folder / "data";
  ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  sampletest::ClientStart client(data_dir, server->BaseUrl(), kSeed, true);
  testsupport::Screenshot shot(client.h.engine());
  auto run = std::make_shared<app::MatchRun>();
  app::InstallMatchRun(run);
  LeagueGame2::LeagueMatchView* view = nullptr;
  LeagueGame2::LeagueGame2* game = nullptr;
  ASSERT_TRUE(testsupport::StepUntilPaced(
      client.h,
      [&] {
        if (run->IsFailed()) return true;
        auto* scene = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>();
        auto* attach = scene
                           ? scene->gameObject()->GetComponent<LeagueGame2::LeagueMatchViewAttach>()
                           : nullptr;
        view = attach ? attach->GetView() : nullptr;
        game = scene ? scene->GetGame() : nullptr;
        return view && game && game->GetPitch().GetTurnCnt() >= 2;
      },
      kLimitSeconds))
      << "requests:\n"
      << server->Log();
  ASSERT_FALSE(run->IsFailed()) << run->GetFailure() << ": " << client.FirstError();
  ASSERT_NE(engine::Camera::main(), nullptr) << "the match scene brings its own camera";
  const std::string saved = shot.Save("shown_match_run");

  engine::SceneObject* root =
      engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>()->gameObject();
  engine::SceneObject* field = root->Find("PitchPlayers/field");
  ASSERT_NE(field, nullptr);
  const engine::Color green = field->GetComponent<engine::SpriteRenderer>()->color();
  // The players stand on it; most of the pitch still shows its own colour.
  EXPECT_GT(
      Coverage(shot, field, [&](engine::Color c) { return testsupport::SameColor(c, green); }),
      0.6f)
      << saved;
  // The players are markers in their side's colour; some stand over others, most show.
  const LeagueGame2::LeaguePitch& pitch = game->GetPitch();
  for (const auto* side : {&pitch.GetPlayerAry(), &pitch.GetEnemyAry()}) {
    int shown = 0;
    for (const LeagueGame2::Chara* chara : *side) {
      engine::SceneObject* marker = view->GetPitchPlayers().GetMarker(*chara);
      ASSERT_NE(marker, nullptr);
      const engine::Color color = marker->GetComponent<engine::SpriteRenderer>()->color();
      const auto same = [&](engine::Color c) { return testsupport::SameColor(c, color); };
      if (Coverage(shot, marker, same) > 0.3f) ++shown;
    }
    EXPECT_GE(shown, 6) << saved;
  }
  // The score board's panels: the left one the user's blue, the right the opponent's red.
  engine::SceneObject* board = view->GetHud().GetRoot()->Find("Footer/Scoreboard");
  ASSERT_NE(board, nullptr);
  const auto blue = [](engine::Color c) { return c.b > c.r + 0.3f && c.b > c.g + 0.2f; };
  const auto red = [](engine::Color c) { return c.r > c.b + 0.3f && c.r > c.g + 0.3f; };
  EXPECT_GT(Coverage(shot, board->Find("left/score_back_blue"), blue), 0.5f) << saved;
  EXPECT_GT(Coverage(shot, board->Find("right/score_back_red"), red), 0.5f) << saved;
}

}  // namespace
