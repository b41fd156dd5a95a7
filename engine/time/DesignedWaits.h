// Frames the game's steps wait by design (a start-up step's own frame, the yield a long check
// makes, a tap awaited while nothing else is out), told apart from frames spent waiting on
// work, so a measure of a start-up can set one against the other.
#pragma once

namespace engine::DesignedWaits {

// The frame being stepped is one a step waits by design.
void Mark();
// Whether the frame being stepped (or the last one stepped) was marked.
bool MarkedThisFrame();

// Marks every frame stepped while it lives, its last one too: a wait by design that a routine
// spends over frames (a pause of given seconds, an animation awaited).
class Span {
 public:
  Span();
  ~Span();
  Span(const Span&) = delete;
  Span& operator=(const Span&) = delete;
};

}  // namespace engine::DesignedWaits
