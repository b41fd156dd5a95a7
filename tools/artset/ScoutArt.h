#pragma once

// The scout screen's pictures for the sample world's scouts: the list banners and the panel's
// main pictures, served as plain files below "cmn/new_scout/".

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/Picture.h"

namespace artset {

// (path below "cmn/new_scout/", picture); none when a caption cannot be drawn.
std::optional<std::vector<std::pair<std::string, Picture>>> ScoutPictures(std::string* error);

}  // namespace artset
