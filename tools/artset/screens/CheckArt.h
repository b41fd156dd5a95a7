// The resolution check's test pictures: one heroine bust drawn at four resolutions, which the
// check scene scales back to one size.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Shipped: "Texture/_Test/00010000x1", "x1.25", "x1.6", "x2" (160, 200, 256 and 320 px
// square) and their pictures.
std::vector<std::pair<std::string, Picture>> ShippedCheckPictures();

}  // namespace artset
