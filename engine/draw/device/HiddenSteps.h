// Which steps of a headless frame cannot show because a later step paints over them.
#pragma once

#include <vector>

#include "engine/draw/device/WindowFrame.h"

namespace engine {

// For each of the frame's steps, drawn in order onto a width x height surface, whether it can
// be left out without changing a pixel: every pixel it could reach (inside its clip) is later
// given one opaque colour by a fill or an upright one-colour picture (a fade's black over a
// screen still drawn beneath it, a background filling the screen). Clip steps are never left
// out.
std::vector<bool> HiddenSteps(const std::vector<WindowOp>& ops, int width, int height);

}  // namespace engine
