// Frames the game's steps wait by design (a start-up step's own frame, the yield a long check
// makes, an opening animation, a tap awaited), told apart from frames spent waiting on work, so
// a measure of a start-up can set one against the other.
#pragma once

namespace engine::DesignedWaits {

// The frame being stepped is one a step waits by design.
void Mark();
// Whether the frame being stepped (or the last one stepped) was marked.
bool MarkedThisFrame();

}  // namespace engine::DesignedWaits
