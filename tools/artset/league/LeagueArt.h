// The league select's symbol pictures, which the data server hands out beside the bundles.
#pragma once

#include <string_view>

#include "tools/artset/kit/Picture.h"

namespace artset {

// The symbol files under "cmn/" that the sample world's league and exhibition rows name
// (a team battle's exhibition row takes the battle's picture).
inline constexpr std::string_view kLeagueSymbols[] = {"league_0001.png",     "exhibition_0001.png",
                                                      "exhibition_4001.png", "exhibition_5001.png",
                                                      "team_btl_6001.png",   "league_0002.png"};

// A league's symbol (200 px square): a shield in the colour its position in the list picks.
Picture LeagueSymbolPicture(int index);

}  // namespace artset
