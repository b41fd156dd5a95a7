#pragma once

// The story balloon's frame sheets: one sheet a frame ("txtwin_<none|left|center|right|own>_Delay",
// the runtime sheets the story player asks for), each holding the balloon of every kind
// ("normal", "jaggy", "fluffy", "mind"): the body the line is typed on, 10.7 x 1.95 units, with
// its tail towards the speaker (left, centre, right), the kind's edge marks and, on the player's
// own frame, the owner's underline.

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

std::vector<std::pair<std::string, SheetPicture>> BalloonFrameSheets();

}  // namespace artset
