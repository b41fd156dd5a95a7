// The fate demo test tool's parts on the shown match.

#include "match/presentation/view/demo/FateDemoPlayerWork.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/view/demo/FateDemoOverlay.h"

namespace LeagueGame2 {

FateDemoPlayerWork::FateDemoPlayerWork(LeagueGame2& game, MatchDemoLeague& demo_league,
                                       EventPresenter& presenter, engine::SceneObject* parent)
    : _root(engine::CreateObject(OBJECT_NAME, parent)),
      _screen(game, demo_league, presenter, _root.get()),
      _routine(_screen),
      _overlay(_root->AddComponent<FateDemoOverlay>()) {
  _overlay->Bind(&_routine, &_screen);
}

FateDemoPlayerWork::~FateDemoPlayerWork() {
  // The overlay may be drawn once more before its object goes.
  if (FateDemoOverlay* overlay = _overlay.get()) overlay->Bind(nullptr, nullptr);
  if (engine::SceneObject* root = _root.get()) engine::Destroy(root);
}

void FateDemoPlayerWork::UpdateFrame() {
  FateDemoOverlay* overlay = _overlay.get();
  if (overlay != nullptr && overlay->TakeLoadPress()) _routine.RestartDemo();
  _routine.Step();
}

}  // namespace LeagueGame2
