/*
 * Holds the one shared set of hooks, made on first use.
 */
#include "chara/detail/hub/HubHooks.h"

namespace Chara {

HubHooks& HubHooks::Get() {
  static HubHooks hooks;
  return hooks;
}

}  // namespace Chara
