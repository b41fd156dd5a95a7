// The league select's banners of the coming game, which the division confirm window shows in
// place of the win-point graph before a division's first game and its last.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Below "cmn/league/": "banner_first_game/banner_first_game_<league>_<division>.png" and
// "banner_upgrade_game/banner_upgrade_game_<league>_<division>.png" for every division of the
// world's division master (an event league's <league> is "ev<id % 1000:03>"), and the one
// "banner_downgrade_game/banner_downgrade_game.png" (500 x 300 each, the caption drawn on it). None
// (and `error`) when the master does not read.
std::optional<std::vector<std::pair<std::string, Picture>>> LeagueBannerPictures(
    const std::filesystem::path& world, std::string* error);

}  // namespace artset
