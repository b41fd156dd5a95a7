// The pictures of the start-up scenes: those the client ships (the title before any install,
// the mini game and the tutorial overlay, which show while the install runs) and those the
// sample install adds (the seasonal title package, notice banners).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Shipped: path below the resources folder (without ".png") and its picture.
std::vector<std::pair<std::string, Picture>> ShippedStartupPictures();

// The title package's bundle entries: the package template "<name>.json" and its pictures.
std::vector<std::pair<std::string, std::string>> TitlePackageEntries(const std::string& name);
// A notice banner (640 x 200) with its number.
Picture NoticeBanner(int number);

}  // namespace artset
