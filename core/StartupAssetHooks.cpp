// The stand-in routines of the asset pipeline's start-up hooks.

#include "core/StartupAssetHooks.h"

namespace GameLib {

engine::Routine StartupAssetHooks::ClearFileCache() {
  co_return;
}

}  // namespace GameLib
