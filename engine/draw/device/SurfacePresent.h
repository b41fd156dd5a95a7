// A window without an accelerated renderer shows the software drawer's own frame through the
// window's surface: only the rectangles that differ from what the window shows are copied.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/device/WindowFrame.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

// The rectangles of `frame` that differ from `shown` (both `width` x `height` words, rows
// `pitch` words apart, or `shown_pitch` in `shown` when not 0), found in tiles of
// kPresentTile px and joined along each band of tiles.
inline constexpr int kPresentTile = 32;
std::vector<DeviceRect> ChangedRects(const std::uint32_t* shown, const std::uint32_t* frame,
                                     int width, int height, int pitch, int shown_pitch = 0);

class SurfacePresent {
 public:
  // Copies what changed in `frame` (ARGB8888) since the last call to the window's surface and
  // shows those rectangles; all of it after MarkStale or a change of size.
  void Show(SDL_Window* window, const SDL_Surface& frame);
  // The window lost its picture (uncovered, resized).
  void MarkStale() { _stale = true; }

 private:
  // What the window shows, as the frame's words, where its surface holds other words; one
  // that takes the frame's words as they are is compared with itself.
  std::vector<std::uint32_t> _shown;
  int _width = 0, _height = 0;
  bool _stale = true;
};

}  // namespace engine
