#include "core/StartupSceneHooks.h"

namespace SceneInterrupt {

engine::Routine SceneInterruptController::InterruptCoroutine() {
  co_return;
}

}  // namespace SceneInterrupt
