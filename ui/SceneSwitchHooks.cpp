/*
 * Keeps one shared set of scene-switch hooks, created on first use.
 */
#include "ui/SceneSwitchHooks.h"

SceneSwitchHooks& SceneSwitchHooks::Installed() {
  static SceneSwitchHooks hooks;
  return hooks;
}
