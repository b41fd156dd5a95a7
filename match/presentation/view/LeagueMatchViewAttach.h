#pragma once

// Puts the match screen on the match scene: a component next to the scene's manager that
// makes the screen's layout a piece a frame while the scene waits to start its match (the
// scene's start gate holds the match until the layout is whole, under the switch's cover),
// attaches a `LeagueMatchView` on it as soon as the match is built (before its first step) and
// drives it every frame. Registered only where the match is shown: a match without a window
// keeps the headless panels and draws as before. A developer demo mode given at registration
// is set on the match right before its start-up (developer builds only: elsewhere every match
// is a normal one): the demo player plays on a `DemoPlayerScreen` bound to the screen once it
// attaches, and the fate player's tool starts on the screen as it attaches.

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/view/MatchScreen.h"
#include "match/scene/demo/DemoPlayerMode.h"

namespace LeagueGame2 {

class DemoPlayerScreen;
class LeagueGame2;
class LeagueGame2Scene;
class LeagueMatchView;

class LeagueMatchViewAttach final : public engine::Component {
 public:
  explicit LeagueMatchViewAttach(DEMO_PLAYER_MODE demo_player_mode = DEMO_PLAYER_MODE::NONE);
  ~LeagueMatchViewAttach() override;

  void Update() override;
  void OnDestroy() override;
  // The attached screen; null until the match is built.
  LeagueMatchView* GetView() const { return _view.get(); }
  // The demo player's stage in that mode; null otherwise.
  DemoPlayerScreen* GetDemoPlayerScreen() const { return _demo_screen.get(); }

 private:
  void Attach(LeagueGame2& game);
  // A piece of the layout while the scene waits to start; the gate opens the frame after the
  // last piece, so the start-up has a frame of its own.
  void StepLayout(LeagueGame2Scene& scene);
  // Before the match's start-up.
  void SetupDemoPlayerMode(LeagueGame2& game);

  engine::ObjRef<LeagueGame2Scene> _scene;
  LeagueGame2* _listened = nullptr;
  LeagueGame2* _attached = nullptr;
  DEMO_PLAYER_MODE _demo_player_mode;
  // The match asked for the fate tool in its start-up, before the screen attached.
  bool _is_fate_tool_asked = false;
  std::unique_ptr<DemoPlayerScreen> _demo_screen;
  // The layout being made for the view, until the view takes it.
  std::optional<MatchScreen> _layout;
  bool _is_layout_ready = false;
  std::unique_ptr<LeagueMatchView> _view;
};

// Adds the component to every load of the match scene from now on, with the scene's demo player
// mode; the id removes it again (engine::RemoveSceneLoadedListener).
int RegisterLeagueMatchView(DEMO_PLAYER_MODE demo_player_mode = DEMO_PLAYER_MODE::NONE);

}  // namespace LeagueGame2
