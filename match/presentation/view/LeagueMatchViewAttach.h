#pragma once

// Puts the match screen on the match scene: a component next to the scene's manager that
// attaches a `LeagueMatchView` as soon as the match is built (before its first step) and
// drives it every frame. Registered only where the match is shown: a match without a window
// keeps the headless panels and draws as before.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class LeagueGame2;
class LeagueGame2Scene;
class LeagueMatchView;

class LeagueMatchViewAttach final : public engine::Component {
 public:
  LeagueMatchViewAttach();
  ~LeagueMatchViewAttach() override;

  void Update() override;
  void OnDestroy() override;
  // The attached screen; null until the match is built.
  LeagueMatchView* GetView() const { return _view.get(); }

 private:
  void Attach(LeagueGame2& game);

  engine::ObjRef<LeagueGame2Scene> _scene;
  LeagueGame2* _listened = nullptr;
  LeagueGame2* _attached = nullptr;
  std::unique_ptr<LeagueMatchView> _view;
};

// Adds the component to every load of the match scene from now on; the id removes it again
// (engine::RemoveSceneLoadedListener).
int RegisterLeagueMatchView();

}  // namespace LeagueGame2
