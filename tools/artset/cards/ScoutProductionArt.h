#pragma once

// The scout production's animation bundle: the heroines' slots are parts drawn from the
// materials "player_NN_00" (a blank face until the production puts the heroine's in), so the
// falling heroines, each reveal and the finale show the faces of the draw.

#include <string>
#include <utility>
#include <vector>

namespace artset {

// (entry name, bytes) of the bundle "ssp5/scout2_ssp__scout".
std::vector<std::pair<std::string, std::string>> ScoutProductionBundle();

}  // namespace artset
