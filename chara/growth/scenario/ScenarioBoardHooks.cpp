/*
 * Holds the single hooks object, created on first use with empty functions.
 */
#include "chara/growth/scenario/ScenarioBoardHooks.h"

namespace Chara {

ScenarioBoardHooks& ScenarioBoardHooks::Get() {
  static ScenarioBoardHooks hooks;
  return hooks;
}

}  // namespace Chara
