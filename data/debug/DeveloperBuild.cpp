// The gate alone in its file: the test programs' developer variants link their own copy of
// this object, built with the gate open, ahead of the library.

#include "data/debug/DeveloperBuild.h"

#ifndef PITCH_DEVELOPER
#define PITCH_DEVELOPER 0
#endif

namespace Developer {

bool IsDeveloperBuild() {
  return PITCH_DEVELOPER != 0;
}

}  // namespace Developer
