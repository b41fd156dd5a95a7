// The pictures of the result effects (a vote cast, tickets bought, a player healed, a tour's
// members back): a burst of light rays and a four-pointed sparkle, white so each effect tints
// them its own colour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Shipped: "Texture/Parts/burst" (256 px, twelve rays round a glow) and "Texture/Parts/sparkle"
// (64 px).
std::vector<std::pair<std::string, Picture>> ShippedResultEffectPictures();

}  // namespace artset
