/*
 * Turns the build switch PITCH_DEBUG_SCENES into a query and a registration call, which does
 * nothing when the switch is zero.
 */
#include "app/DebugTools.h"

#if PITCH_DEBUG_SCENES
#include "debug/DebugComponents.h"
#include "debug/match/SubPassiveSkillViewPlacement.h"
#endif

namespace app {

bool HasDebugTools() {
  return PITCH_DEBUG_SCENES != 0;
}

void RegisterDebugTools() {
#if PITCH_DEBUG_SCENES
  RegisterDebugComponents();
  RegisterDebugScenes();
  LeagueGame2::InstallSubPassiveSkillView();
#endif
}

}  // namespace app
