// The home menu's pictures of the art set that the data server hands out under "cmn/": the
// match window's tiles, the big banners and the carousel banners; and the shop's pack banner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// The pictures with their paths below "cmn/": the tiles (350 x 170: the league, the event
// leagues and one exhibition picture a weekday), the big banners (700 x 230) and the carousel
// banners (576 x 240), the shop's banner "shop_list_banner/pack_1500.png" (520 x 60).
std::optional<std::vector<std::pair<std::string, Picture>>> MenuTilePictures(std::string* error);

}  // namespace artset
