// The event league's pictures from the asset server: the event top's key art and the home's
// event banner, one pair for every row of the world's event master.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Below "cmn/": "event/ev<id:04>/top.png" (560 x 540, the event's name over a trophy) and the
// row's open banner with "320x160" read as "ownerroom_event", as the home asks for it (440 x
// 180); a row without an open banner gets only its key art. None (and `error`) when the
// master does not read.
std::optional<std::vector<std::pair<std::string, Picture>>> EventPictures(
    const std::filesystem::path& world, std::string* error);

}  // namespace artset
