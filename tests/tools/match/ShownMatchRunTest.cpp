// The program's own shown match, drawn: the whole client against the stand-in server with the
// sample world and its art set, wired as main.cpp wires it for a window (the match screen
// registered with the match scene), boots to the home scene, starts the league match and draws
// it. The frames must show the pitch, its players and the score board through the scene's own
// cameras, not a black screen; a goal's cut-in plays from the bundle the install put on disk.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/run/MatchRun.h"
#include "display/anim/SSPUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/presentation/view/MatchScreen.h"
#include "match/presentation/view/cutin/MatchDemoCutIn.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "tools/artset/heroines/CutIns.h"

namespace {

constexpr int32_t kSeed = 7;
constexpr const char* kGoalDemo = "goal_01";
constexpr double kLimitSeconds = 300.0;

// The share of a grid of points inside the world rectangle whose pixel passes `fits`.
template <typename Fits>
float CoverageIn(testsupport::Screenshot& shot, engine::Vec3 min, engine::Vec3 max, Fits fits) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return 0.0f;
  const engine::Vec3 lo = camera->WorldToScreen(min);
  const engine::Vec3 hi = camera->WorldToScreen(max);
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

// The same inside the sprite's drawn rectangle.
template <typename Fits>
float Coverage(testsupport::Screenshot& shot, const engine::SceneObject* obj, Fits fits) {
  const auto* sprite = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (sprite == nullptr) return 0.0f;
  const engine::Bounds bounds = sprite->bounds();
  return CoverageIn(shot, bounds.min(), bounds.max(), fits);
}

class ShownMatchRunTest : public sampletest::ArtWorldTest {
 protected:
  // Steps the client from its boot until `done` holds for the shown match's screen and game.
  bool RunShownMatch(
      sampletest::ClientStart& client,
      const std::function<bool(LeagueGame2::LeagueMatchView&, LeagueGame2::LeagueGame2&)>& done) {
    auto run = std::make_shared<app::MatchRun>();
    app::InstallMatchRun(run);
    const bool reached = testsupport::StepUntilPaced(
        client.h,
        [&] {
          if (run->IsFailed()) return true;
          auto* scene = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>();
          auto* attach =
              scene ? scene->gameObject()->GetComponent<LeagueGame2::LeagueMatchViewAttach>()
                    : nullptr;
          view = attach ? attach->GetView() : nullptr;
          game = scene ? scene->GetGame() : nullptr;
          return view && game && done(*view, *game);
        },
        kLimitSeconds);
    EXPECT_FALSE(run->IsFailed()) << run->GetFailure() << ": " << client.FirstError();
    return reached && !run->IsFailed();
  }

  LeagueGame2::LeagueMatchView* view = nullptr;
  LeagueGame2::LeagueGame2* game = nullptr;
};

TEST_F(ShownMatchRunTest, TheProgramsShownMatchDrawsThePitchItsPlayersAndTheScoreBoard) {
  const std::string data_dir = folder / "data";
  ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  sampletest::ClientStart client(data_dir, server->BaseUrl(), kSeed, true);
  testsupport::Screenshot shot(client.h.engine());
  ASSERT_TRUE(RunShownMatch(client,
                            [](LeagueGame2::LeagueMatchView&, LeagueGame2::LeagueGame2& g) {
                              return g.GetPitch().GetTurnCnt() >= 2;
                            }))
      << "requests:\n"
      << server->Log();
  ASSERT_NE(engine::Camera::main(), nullptr) << "the match scene brings its own camera";
  const std::string saved = shot.Save("shown_match_run");

  engine::SceneObject* root =
      engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>()->gameObject();
  engine::SceneObject* field = root->Find("MatchView/PitchPlayers/field");
  ASSERT_NE(field, nullptr);
  const engine::Color green = field->GetComponent<engine::SpriteRenderer>()->color();
  // The players stand on it; most of the pitch still shows its own colour.
  EXPECT_GT(
      Coverage(shot, field, [&](engine::Color c) { return testsupport::SameColor(c, green); }),
      0.6f)
      << saved;
  // The players are figures dressed in their kits and faces, standing on the pitch; some stand
  // over others, most show something other than the pitch where their body is.
  const LeagueGame2::LeaguePitch& pitch = game->GetPitch();
  const LeagueGame2::PitchPlayers& players = view->GetPitchPlayers();
  for (const auto* side : {&pitch.GetPlayerAry(), &pitch.GetEnemyAry()}) {
    int shown = 0;
    for (const LeagueGame2::Chara* chara : *side) {
      engine::SceneObject* marker = players.GetMarker(*chara);
      ASSERT_NE(marker, nullptr);
      ASSERT_NE(players.GetFigure(*chara), nullptr) << chara->GetName();
      EXPECT_TRUE(players.IsDressed(*chara)) << chara->GetName();
      EXPECT_TRUE(players.HasFace(*chara)) << chara->GetName();
      const engine::Vec3 feet = marker->position();
      const auto not_pitch = [&](engine::Color c) { return !testsupport::SameColor(c, green); };
      if (CoverageIn(shot, feet + engine::Vec3{-0.06f, 0.05f, 0},
                     feet + engine::Vec3{0.06f, 0.4f, 0}, not_pitch) > 0.3f)
        ++shown;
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

TEST_F(ShownMatchRunTest, AGoalPlaysItsCutInFromTheInstalledBundle) {
  const std::string data_dir = folder / "data";
  ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  sampletest::ClientStart client(data_dir, server->BaseUrl(), kSeed, true);
  testsupport::Screenshot shot(client.h.engine());
  // The installed demo list names the goal's cut-in and its animation.
  const auto is_goal = [](LeagueGame2::LeagueMatchView& v, LeagueGame2::LeagueGame2&) {
    const LeagueGame2::MatchEventPresenter& presenter = v.GetPresenter();
    return presenter.GetShownDemo().name == kGoalDemo && presenter.GetNowCutIn() != nullptr;
  };
  ASSERT_TRUE(RunShownMatch(client, is_goal)) << "no goal; requests:\n" << server->Log();
  EXPECT_EQ(server->Count("/android/ssp5/league_ssp"), 1u) << "installed once, then local";
  const LeagueGame2::MatchEventPresenter& presenter = view->GetPresenter();
  const LeagueGame2::MatchDemoCutIn* cut_in = presenter.GetNowCutIn();
  ASSERT_FALSE(cut_in->IsStandIn()) << "the banner stands in: " << presenter.GetBannerText();
  EXPECT_EQ(presenter.GetBannerText(), "");
  const LeagueGame2::LeagueDemoPlayer& demo = cut_in->GetDemoPlayer();
  ASSERT_NE(demo.GetPlayData(), nullptr);
  EXPECT_EQ(demo.GetPlayData()->main_id, kGoalDemo);
  SSPUnit* unit = demo.GetMainUnit();
  ASSERT_TRUE(unit && unit->_obj && unit->_ssspr);
  EXPECT_TRUE(unit->_obj->IsChildOf(view->GetScreen().Find(LeagueGame2::MatchScreen::DEMO_VIEW)));
  const auto& materials = unit->_ssspr->materials();
  ASSERT_FALSE(materials.empty());
  ASSERT_NE(materials.front()->mainTexture, nullptr);
  EXPECT_TRUE(materials.front()->mainTexture->name().ends_with(artset::kBannerSheet))
      << materials.front()->mainTexture->name();
  client.h.Step(10);
  EXPECT_NE(shot.Save("shown_match_goal_cut_in"), "");
  // It plays to its end and the match goes on.
  const int32_t turn = game->GetPitch().GetTurnCnt();
  EXPECT_TRUE(
      RunShownMatch(client, [&](LeagueGame2::LeagueMatchView&, LeagueGame2::LeagueGame2& g) {
        return g.GetPitch().GetTurnCnt() > turn;
      }));
}

}  // namespace
