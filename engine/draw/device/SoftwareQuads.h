// A fast software rasteriser that draws turned, stretched and tinted pictures into the
// headless screen with the same blending and sampling as SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/device/BlendMode.h"
#include "engine/math/Math.h"

namespace engine {

// A picture's pixels, rows top first, `pitch` bytes apart: 0xAARRGGBB words, or with
// `coverage` one alpha byte per pixel of white (text: a quarter of the memory to read).
struct PixelView {
  const void* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  bool coverage = false;
};

// A picture region mapped onto the device as a parallelogram: device px `origin + s * axis_u +
// t * axis_v` shows the source point at fraction (s, t) of the region, s and t in [0, 1).
struct SoftwareQuad {
  Vec2 origin;
  Vec2 axis_u;
  Vec2 axis_v;
  int src_x = 0;  // region in source px, top row first
  int src_y = 0;
  int src_w = 0;
  int src_h = 0;
  std::uint8_t tint[4] = {255, 255, 255, 255};  // r, g, b, a
  // After the tint the colour moves toward white by add_white / 255 (a material's
  // "_AddWhiteVal"; the buttons' press look).
  std::uint8_t add_white = 0;
  BlendMode blend = BlendMode::Blend;  // how the tinted texel meets the screen
};

// Draws pictures straight into a 0xAARRGGBB surface for the headless screen: SDL's software
// renderer samples turned and tinted pictures through a generic per-pixel path many times
// slower than this. Same blending as SDL's (the tint multiplies, then the quad's blend mode)
// and the same sampling: upright pictures are copied 1:1 or filtered when stretched, turned
// ones take the nearest texel. A pixel is covered when its centre lies inside the quad.
class SoftwareQuads {
 public:
  void SetTarget(std::uint32_t* pixels, int pitch, int width, int height);
  // Device px rect (x, y, w, h) drawing stays inside.
  void SetClip(int x, int y, int w, int h);
  void Draw(const PixelView& source, const SoftwareQuad& quad);
  // Whether drawing the quad leaves every pixel of the device rect (x, y, w, h) one opaque
  // colour whatever was there before: an upright picture of one colour, opaque after its tint,
  // blended over all of the rect.
  static bool Hides(const PixelView& source, const SoftwareQuad& quad, int x, int y, int w, int h);

 private:
  template <class Texel>
  void DrawFrom(const PixelView& source, const SoftwareQuad& quad);

  std::uint32_t* _pixels = nullptr;
  int _pitch = 0;
  int _width = 0;
  int _height = 0;
  int _clip_x0 = 0, _clip_y0 = 0, _clip_x1 = 0, _clip_y1 = 0;
  // Stretched pictures' column tables and filtered rows, kept so a draw does not allocate.
  std::vector<std::uint32_t> _filter_words;
  std::vector<std::uint8_t> _filter_weights;
};

}  // namespace engine
