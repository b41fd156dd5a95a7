// Registers the match scene; each load draws a fresh platform seed, as a device's tick count
// would give one, unless the command line fixed the seed. A shown match gets its screen.

#include "app/scenes/MatchScene.h"

#include <cstdint>
#include <random>

#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "startup/tutorial/SceneTutorialManager.h"

namespace app {

namespace {

// Gives each match, once its scene has built it, the scene tutorials' check (whether a scene
// such as the half time still has a tutorial to show); then it goes.
class MatchTutorialCheck : public engine::Component {
 public:
  void Update() override {
    auto* scene = gameObject()->GetComponent<LeagueGame2::LeagueGame2Scene>();
    LeagueGame2::LeagueGame2* game = scene ? scene->GetGame() : nullptr;
    if (!game) return;
    game->SetSceneTutorialCheck([](const std::string& name) {
      return SceneTutorialManager::GetInstance()->IsSceneHaveTutorial_fromSceneName(name);
    });
    engine::Destroy(this);
  }
};

void InstallSceneTutorialCheck() {
  engine::AddSceneLoadedListener([](const std::string& name) {
    if (name != LeagueGame2::LeagueGame2::GetSceneName()) return;
    if (auto* scene = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>())
      scene->gameObject()->AddComponent<MatchTutorialCheck>();
  });
}

}  // namespace

void RegisterMatchScene(std::optional<int32_t> seed, bool is_shown,
                        LeagueGame2::DEMO_PLAYER_MODE demo_player_mode) {
  LeagueGame2::RegisterLeagueGame2Scene([seed] {
    if (seed) return *seed;
    std::random_device device;
    return static_cast<int32_t>(device() & 0x7fffffffu);
  });
  InstallSceneTutorialCheck();
  if (is_shown) {
    LeagueGame2::RegisterLeagueMatchView(demo_player_mode);
  } else if (LeagueGame2::IsDemoPlayerMode(demo_player_mode)) {
    engine::LogWarning("the demo players need a window: the matches play as usual");
  }
}

}  // namespace app
