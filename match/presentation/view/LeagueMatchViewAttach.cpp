// Attaching the match screen to the match scene's game.

#include "match/presentation/view/LeagueMatchViewAttach.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/scene/game/LeagueGame2Scene.h"

namespace LeagueGame2 {

LeagueMatchViewAttach::LeagueMatchViewAttach() = default;

LeagueMatchViewAttach::~LeagueMatchViewAttach() = default;

void LeagueMatchViewAttach::Attach(LeagueGame2& game) {
  _view = std::make_unique<LeagueMatchView>(game, gameObject(), CreateGameUniformAssets());
  _attached = &game;
}

void LeagueMatchViewAttach::Update() {
  if (!_scene.get()) _scene = gameObject()->GetComponent<LeagueGame2Scene>();
  LeagueGame2Scene* scene = _scene.get();
  LeagueGame2* game = scene ? scene->GetGame() : nullptr;
  // The game went away with the scene's end: nothing is left to detach from.
  if (_view && game != _attached) _view.reset();
  if (game && game != _listened) {
    _listened = game;
    game->SetStartupListener([this, game] {
      if (!_view) Attach(*game);
    });
  }
  // Built before this component first saw it.
  if (!_view && game && game->IsSetup()) Attach(*game);
  if (_view) _view->UpdateFrame(engine::Time::deltaTime());
}

void LeagueMatchViewAttach::OnDestroy() {
  LeagueGame2Scene* scene = _scene.get();
  LeagueGame2* game = scene ? scene->GetGame() : nullptr;
  if (game && game == _listened) game->SetStartupListener(nullptr);
  if (_view && game == _attached) _view->Detach();
  _view.reset();
}

int RegisterLeagueMatchView() {
  return engine::AddSceneLoadedListener([](const std::string& name) {
    if (name != LeagueGame2::GetSceneName()) return;
    if (auto* scene = engine::FindObjectOfType<LeagueGame2Scene>()) {
      scene->gameObject()->AddComponent<LeagueMatchViewAttach>();
    }
  });
}

}  // namespace LeagueGame2
