// The download mini game's sprite animations, which ship with the application (the download
// runs before anything is installed): the background, the gold panel's sparkle and the kicks
// of the three ball kinds in each of the four lanes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artset {

// The files below the resources folder, path and bytes: the animations' data
// "ssp/minigame/<name>.json" with their one texture "ssp/minigame/minigame.png", and the
// templates "templates/MiniGame/minigame/Prefab/<name>.json" the game plays them from ("bg",
// "effect_kirakira", "str_00".."str_03", "slw_00".."slw_03", "shrp_00".."shrp_03").
std::vector<std::pair<std::string, std::string>> ShippedMiniGameFiles();

}  // namespace artset
