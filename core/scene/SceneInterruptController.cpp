/*
 * Shows queued windows between scenes, one at a time: each is generated from its type, loaded,
 * updated once a frame until it reports its end, then released. The shared assets and the queue
 * are dropped only after the last window.
 */
#include "core/scene/SceneInterruptController.h"

#include "core/StartupSceneHooks.h"

namespace SceneInterrupt {

namespace Interrupt {

engine::Routine InterruptBase::InitCoroutine(std::string assetKey) {
  // Cleared before loading, so a window that ends itself during InitSub is released without an
  // Update.
  _isEnd = false;
  engine::Routine init = InitSub(std::move(assetKey));
  co_await init;
}

std::unique_ptr<InterruptBase> InterruptGenerator::Generate(InterruptType type) const {
  return GameLib::StartupSceneHooks::Get().GenerateInterrupt(type);
}

}  // namespace Interrupt

engine::Routine SceneInterruptController::InterruptCoroutine() {
  _isEnd = false;
  // By index: a type queued while a window is open is shown in this run too.
  for (size_t i = 0; i < _interruptTypeList.size(); ++i) {
    std::unique_ptr<Interrupt::InterruptBase> interrupt =
        _interruptGenerator.Generate(_interruptTypeList[i]);
    // A type without a window is skipped and costs no frame.
    if (!interrupt) continue;
    {
      engine::Routine init = interrupt->InitCoroutine(AssetKey);
      co_await init;
    }
    while (!interrupt->IsEnd()) {
      interrupt->Update();
      co_await engine::NextFrame{};
    }
    interrupt->Release();
  }
  Release();
  _isEnd = true;
}

void SceneInterruptController::Release() {
  GameLib::StartupSceneHooks::Get().ReleaseInterruptAssets(AssetKey);
  _interruptTypeList.clear();
}

}  // namespace SceneInterrupt
