// Attaching the match screen to the match scene's game.

#include "match/presentation/view/LeagueMatchViewAttach.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/demo/DemoPlayerScreen.h"
#include "match/scene/game/LeagueGame2Scene.h"

namespace LeagueGame2 {

// Everything here is driven from Update: it finds the scene component beside it, installs the
// scene's hooks, builds the layout step by step, and then steps the attached view every frame. The
// view is normally made inside the game's startup listener from that prepared layout. The raw
// pointers _listened and _attached are only compared with the scene's current game, never
// followed, so they may outlive it. The hooks capture this, so OnDestroy has to take them off.
LeagueMatchViewAttach::LeagueMatchViewAttach(DEMO_PLAYER_MODE demo_player_mode)
    : _demo_player_mode(ResolveDemoPlayerMode(demo_player_mode)) {}

LeagueMatchViewAttach::~LeagueMatchViewAttach() = default;

void LeagueMatchViewAttach::SetupDemoPlayerMode(LeagueGame2& game) {
  switch (_demo_player_mode) {
    case DEMO_PLAYER_MODE::NONE:
      return;
    case DEMO_PLAYER_MODE::DEMO_PLAYER:
      _demo_screen = std::make_unique<DemoPlayerScreen>(game, gameObject());
      game.SetDemoPlayerMode(_demo_player_mode, _demo_screen.get(), nullptr);
      return;
    case DEMO_PLAYER_MODE::FATE_PLAYER:
      // Asked for within the start-up: the tool starts once the screen is there.
      game.SetDemoPlayerMode(_demo_player_mode, nullptr, [this] { _is_fate_tool_asked = true; });
      return;
  }
}

void LeagueMatchViewAttach::Attach(LeagueGame2& game) {
  // Made at once when the match was built without waiting for it.
  MatchScreen layout = _layout ? std::move(*_layout) : MatchScreen::InSteps(gameObject());
  // Moving out of an optional leaves it engaged, so it is emptied by hand.
  _layout.reset();
  _view = std::make_unique<LeagueMatchView>(game, std::move(layout), gameObject(),
                                            CreateGameUniformAssets());
  _attached = &game;
  if (_demo_player_mode != game.GetDemoPlayerMode()) {
    engine::LogWarning(
        "LeagueMatchViewAttach: the match had started before its demo mode was "
        "set; it plays as usual");
  }
  // The demo screen was made before the start-up, when there was no view to give it.
  if (_demo_screen) _demo_screen->Bind(_view.get());
  if (_is_fate_tool_asked) {
    _is_fate_tool_asked = false;
    _view->StartFateDemoTool();
  }
}

void LeagueMatchViewAttach::StepLayout(LeagueGame2Scene& scene) {
  // Finishing and opening the gate fall in different calls: a layout needing three steps is built
  // in calls one to three, and the fourth finds it built and sets the flag.
  if (_view || _is_layout_ready || !scene.IsWaitingToStart()) return;
  if (!_layout) _layout = MatchScreen::InSteps(gameObject());
  if (_layout->IsBuilt()) {
    _is_layout_ready = true;
  } else {
    _layout->BuildStep();
  }
}

void LeagueMatchViewAttach::Update() {
  if (!_scene.get()) {
    _scene = gameObject()->GetComponent<LeagueGame2Scene>();
    if (LeagueGame2Scene* scene = _scene.get()) {
      scene->SetBeforeStartupListener([this](LeagueGame2& game) { SetupDemoPlayerMode(game); });
      scene->SetStartGate([this] { return _is_layout_ready; });
    }
  }
  LeagueGame2Scene* scene = _scene.get();
  if (scene) StepLayout(*scene);
  LeagueGame2* game = scene ? scene->GetGame() : nullptr;
  // The game went away with the scene's end: nothing is left to detach from.
  if (_view && game != _attached) {
    // The demo screen is bound to the view, so it goes first.
    _demo_screen.reset();
    _view.reset();
  }
  // Remembering the game keeps this to one listener per game, though Update runs every frame.
  if (game && game != _listened) {
    _listened = game;
    game->SetStartupListener([this, game] {
      if (!_view) Attach(*game);
    });
  }
  // Built before this component first saw it.
  if (!_view && game && game->IsSetup()) Attach(*game);
  if (!_view) return;
  const float seconds = engine::Time::deltaTime();
  _view->UpdateFrame(seconds);
  if (_demo_screen) _demo_screen->UpdateFrame(seconds);
}

void LeagueMatchViewAttach::OnDestroy() {
  LeagueGame2Scene* scene = _scene.get();
  LeagueGame2* game = scene ? scene->GetGame() : nullptr;
  if (scene) {
    scene->SetBeforeStartupListener(nullptr);
    scene->SetStartGate(nullptr);
  }
  // A game that Update never reached has no listener from here to remove.
  if (game && game == _listened) game->SetStartupListener(nullptr);
  // Detach touches the game, so it runs only while the attached one still exists.
  if (_view && game == _attached) {
    // Its demo goes before the screen's demo player does.
    if (_demo_screen) _demo_screen->Bind(nullptr);
    _view->Detach();
  }
  _view.reset();
}

int RegisterLeagueMatchView(DEMO_PLAYER_MODE demo_player_mode) {
  return engine::AddSceneLoadedListener([demo_player_mode](const std::string& name) {
    // The listener hears every scene load, so other scenes are turned away by name.
    if (name != LeagueGame2::GetSceneName()) return;
    if (auto* scene = engine::FindObjectOfType<LeagueGame2Scene>()) {
      scene->gameObject()->AddComponent<LeagueMatchViewAttach>(demo_player_mode);
    }
  });
}

}  // namespace LeagueGame2
