#pragma once

// The fate demo test tool on the shown match (developer builds only): its stage
// (`FateDemoScreen`), its routine and its overlay, on an object "FateDemoTool" under the
// screen. Started by the match's fate demo mode; stepped once a frame until the screen goes.

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/demo/FateDemoRoutine.h"
#include "match/presentation/view/demo/FateDemoScreen.h"

namespace LeagueGame2 {

class EventPresenter;
class FateDemoOverlay;
class LeagueGame2;
class MatchDemoLeague;

class FateDemoPlayerWork {
 public:
  static constexpr const char* OBJECT_NAME = "FateDemoTool";

  FateDemoPlayerWork(LeagueGame2& game, MatchDemoLeague& demo_league, EventPresenter& presenter,
                     engine::SceneObject* parent);
  ~FateDemoPlayerWork();
  FateDemoPlayerWork(const FateDemoPlayerWork&) = delete;
  FateDemoPlayerWork& operator=(const FateDemoPlayerWork&) = delete;

  // Loads the overlay's two players and starts the cut-ins.
  void Startup() { _routine.RestartDemo(); }
  // Once a frame: a press of the overlay's "Load" restarts the tool, then the routine steps.
  void UpdateFrame();

  FateDemoRoutine& GetRoutine() { return _routine; }
  FateDemoScreen& GetScreen() { return _screen; }

 private:
  engine::ObjRef<engine::SceneObject> _root;
  FateDemoScreen _screen;
  FateDemoRoutine _routine;
  engine::ObjRef<FateDemoOverlay> _overlay;
};

}  // namespace LeagueGame2
