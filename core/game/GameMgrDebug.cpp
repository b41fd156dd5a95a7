// The game manager's developer switches and overlays, open only in developer builds.

#include "core/game/GameMgr.h"
#include "data/debug/DeveloperBuild.h"
#include "engine/scene/SceneObject.h"

namespace GameLib {

// The request takes effect only in a developer build; elsewhere the flag ends up false whatever
// the caller passes.
void GameMgr::SetDebugMode(bool is_debug_mode) {
  _debug_mode = Developer::IsDeveloperBuild() && is_debug_mode;
}

void GameMgr::StartupDebug() {
  if (!Developer::IsDeveloperBuild()) return;
  // An overlay is made only while its handle is empty, so repeated calls do not stack copies, and
  // one that could not be made is tried again on the next call.
  if (!_debug_status) _debug_status = CreateSysObjFromTemplate(TEMPLATE_DEBUG_STATUS);
  if (!_debug_memory) _debug_memory = CreateSysObjFromTemplate(TEMPLATE_DEBUG_MEMORY);
}

void GameMgr::SetDebugDisp(bool enable) {
  if (!Developer::IsDeveloperBuild()) return;
  if (enable) StartupDebug();
  // Hiding does not create anything, so either pointer may still be null here and is skipped.
  for (engine::SceneObject* overlay : {_debug_status.get(), _debug_memory.get()}) {
    if (overlay) overlay->SetActive(enable);
  }
}

}  // namespace GameLib
