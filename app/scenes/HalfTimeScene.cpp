// Registers the half-time scene, which the match loads at the end of its first half.

#include "app/scenes/HalfTimeScene.h"

#include "match/presentation/halftime/LeagueHalfTime2.h"

namespace app {

void RegisterHalfTimeScene() {
  LeagueHalfTime2::RegisterLeagueHalfTime2Scene();
}

}  // namespace app
