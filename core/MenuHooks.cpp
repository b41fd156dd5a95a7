/*
 * Keeps one hook table per process, its members empty until installed.
 */
#include "core/MenuHooks.h"

namespace GameLib {

MenuHooks& MenuHooks::Installed() {
  static MenuHooks hooks;
  return hooks;
}

}  // namespace GameLib
