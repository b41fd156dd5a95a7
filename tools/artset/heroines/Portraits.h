// The layered standing picture of one look: one sheet with the body and the seven face parts
// of every face, and the frame list that names them as the portrait reads them.
#pragma once

#include <string>

#include "tools/artset/kit/Drawings.h"
#include "tools/artset/kit/Picture.h"

namespace artset {

struct PortraitSheet {
  Picture picture;
  // The engine's sheet description: "base<tt>_<ppcc>_00" and "face<tt>_<ppcc>_01_<nn>" for
  // both sprite sets (tt 00 and 01), nn 01 to 84 (twelve faces of seven parts).
  std::string frames;
};

PortraitSheet DrawPortraitSheet(const Look& look);

}  // namespace artset
