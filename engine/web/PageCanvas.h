// The pixels a part of a laid-out page is painted into: filled rectangles and pictures,
// stretched and tinted, inside a stack of clip rectangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/device/SoftwareQuads.h"
#include "engine/draw/device/WindowFrame.h"
#include "engine/math/Math.h"

namespace engine {

struct PageColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// 0xAARRGGBB words, rows top first, drawn through the headless drawer's quads (the same
// blending and filtering as the screen's pictures).
class PageCanvas {
 public:
  // `width` x `height` pixels of one colour; the clip is the whole canvas.
  void Reset(int width, int height, PageColor fill);
  int width() const { return _width; }
  int height() const { return _height; }
  const std::vector<std::uint32_t>& pixels() const { return _pixels; }
  std::uint32_t Pixel(int x, int y) const;

  // Drawing stays inside the canvas cut to every rectangle pushed and not popped yet.
  void PushClip(const DeviceRect& rect);
  void PopClip();
  void Fill(const Rect& rect, PageColor color);
  // `source` in the picture's px (top row first) onto `target`, tinted.
  void DrawPicture(const PixelView& picture, const DeviceRect& source, const Rect& target,
                   PageColor tint = {255, 255, 255, 255});

 private:
  void ApplyClip();

  std::vector<std::uint32_t> _pixels;
  int _width = 0;
  int _height = 0;
  std::vector<DeviceRect> _clips;
  SoftwareQuads _quads;
};

}  // namespace engine
