// Runs of pixels combined with the screen at once, for the software drawer's rows.
#pragma once

#include <cstdint>

namespace engine::pixel {

// A colour multiplied channel by channel, rounded down like SDL's modulation, then moved toward
// white by add_white / 255 (alpha kept).
struct TintFactors {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  std::uint8_t add_white = 0;
  bool white() const { return (r & g & b & a) == 255 && add_white == 0; }
};

// The tint on one 0xAARRGGBB colour.
std::uint32_t Tinted(std::uint32_t s, const TintFactors& tint);

// d[i] = Over(d[i], tint(s[i])) for i < n, bit for bit as the single-pixel functions; runs of
// clear texels leave the screen untouched and opaque ones are copied.
void OverSpan(std::uint32_t* d, const std::uint32_t* s, int n, const TintFactors& tint);

// out[i] = the bilinear filter of pixel i's four texels taps[4i .. 4i + 3] (top left, top right,
// bottom left, bottom right): each row mixed by wx[i] / 256 of its right texel, then the two
// rows by wy / 256 of the bottom one, each mix rounded down.
void FilterSpan(std::uint32_t* out, const std::uint32_t* taps, const std::uint8_t* wx, int n,
                std::uint32_t wy);

}  // namespace engine::pixel
