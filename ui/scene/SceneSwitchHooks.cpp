// The one installed set of scene-switch callbacks.
#include "ui/scene/SceneSwitchHooks.h"

SceneSwitchHooks& SceneSwitchHooks::Installed() {
  static SceneSwitchHooks hooks;
  return hooks;
}
