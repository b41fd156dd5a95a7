// The speaker's picture crop of the players' comment.

#include "match/scene/commentary/SpTalkCrop.h"

#include <algorithm>

namespace LeagueGame2 {

// Works out a crop that stays inside a texture of any positive size.
std::optional<SpTalkRect> GetSpTalkCrop(int32_t texture_width, int32_t texture_height) {
  constexpr int32_t kBottom = 280;
  if (texture_width <= 0 || texture_height <= 0) return std::nullopt;
  SpTalkRect rect;
  rect.width = texture_width;
  rect.bottom = std::min(kBottom, texture_height - 1);
  // Height 1000 gives bottom 280 and height 500; 400 gives min(200, 120) = 120; 1 gives bottom 0
  // and height 1.
  rect.height = std::max(1, std::min(texture_height / 2, texture_height - rect.bottom));
  return rect;
}

}  // namespace LeagueGame2
