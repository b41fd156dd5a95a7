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

// d[i] = Over(d[i], colour) for i < n, bit for bit as the single-pixel function: one colour
// over a run (a backdrop dimming the whole screen), copied when opaque.
void OverColourSpan(std::uint32_t* d, int n, std::uint32_t colour);

// d[i] = Added(d[i], tint(s[i])) for i < n, bit for bit as the single-pixel function.
void AddSpan(std::uint32_t* d, const std::uint32_t* s, int n, const TintFactors& tint);

// out[i] = a[i] and b[i] mixed by w[i] / 256 of b, each channel rounded down (a stretched
// picture's filter is this along its rows, then between two rows).
void MixSpan(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
             const std::uint8_t* w, int n);
// The same with one weight w (0..255) for every pixel.
void MixSpan(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w,
             int n);

}  // namespace engine::pixel
