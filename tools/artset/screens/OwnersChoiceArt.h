// The owner's choice screen's runtime sheet: the position marks of its units ("pos_ALL",
// "pos_FW", "pos_MF", "pos_DF", "pos_GK") and of its candidate rows ("miniPos_<FW|MF|DF|GK>"),
// read from "ownersChoice/c16_ownersChoice.png".
#pragma once

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

RuntimeSheet OwnersChoiceSheet();

}  // namespace artset
