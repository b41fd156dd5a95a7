#pragma once

// The scout screens' pictures for the sample world's scouts: the list banners and the panel's
// main pictures, served as plain files below "cmn/new_scout/", the older scene's fountain
// pictures below "cmn/gacha/", and the result scene's background.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"
#include "tools/artset/kit/SheetPicture.h"

namespace artset {

// (path below "cmn/new_scout/", picture); none when a caption cannot be drawn.
std::optional<std::vector<std::pair<std::string, Picture>>> ScoutPictures(std::string* error);

// The older scout scene's fountain panels and thumbnails: (path below "cmn/gacha/", picture).
std::optional<std::vector<std::pair<std::string, Picture>>> FountainPictures(std::string* error);

// The scout result's background (569 x 320), the room picture of file id 201: a night stage
// under spotlights.
inline constexpr int kScoutResultBg = 201;
Picture ScoutResultBackground();

// The hosts of the scout-again dialog, each the one picture of its runtime sheet
// ("DelaySprite/dsp_<name>.dat", the picture named as the sheet): "kasumi" the scout host,
// "hotaru" the fountain's.
std::vector<std::pair<std::string, SheetPicture>> ScoutHostSheets();

}  // namespace artset
