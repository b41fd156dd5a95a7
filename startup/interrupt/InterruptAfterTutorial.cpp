/*
 * Runs the guide as a scene interrupt: starts the asset load under the given key, waits for it to
 * end, then builds the window from its template. The window reports its end through a callback
 * that sets _isEnd, while updates and the release are passed on to it.
 */
#include "startup/interrupt/InterruptAfterTutorial.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"
#include "engine/scene/Templates.h"

namespace SceneInterrupt::Interrupt::AfterTutorial {

engine::Routine InterruptAfterTutorial::InitSub(std::string assetKey) {
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_AfterTutorialWindow(
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour(), assetKey);
  // assetKey is taken by value, so it lives in the coroutine frame and the reference in the
  // condition stays valid across the wait.
  co_await engine::WaitUntil{
      [&assetKey] { return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(assetKey); }};
  engine::SceneObject* obj = engine::Instantiate(kTemplate);
  if (!obj) {
    // Without its window the guide would hold the scene switch behind the cover for good.
    engine::LogError(std::string("after-tutorial guide: no template ") + kTemplate);
    _isEnd = true;
    co_return;
  }
  _afterTutorialWindow = std::make_unique<AfterTutorialWindow>();
  _afterTutorialWindow->Init(obj, [this] { _isEnd = true; });
  _afterTutorialWindow->Setup();
}

void InterruptAfterTutorial::UpdateSub() {
  // The window is null until the load is over, and stays so when the template is missing.
  if (_afterTutorialWindow) _afterTutorialWindow->Update();
}

void InterruptAfterTutorial::ReleaseSub() {
  if (_afterTutorialWindow) _afterTutorialWindow->Release();
  _afterTutorialWindow.reset();
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial
