// The developer-build gate itself, alone in its file: the test programs' developer variants
// link their own copy of this object, built with the gate open, ahead of the library.

#include "match/scene/demo/DemoPlayerMode.h"

#ifndef PITCH_DEVELOPER
#define PITCH_DEVELOPER 0
#endif

namespace LeagueGame2 {

bool IsDeveloperBuild() {
  return PITCH_DEVELOPER != 0;
}

}  // namespace LeagueGame2
