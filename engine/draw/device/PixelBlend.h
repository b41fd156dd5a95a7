// The blend modes on single 0xAARRGGBB pixels, for the software drawer.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine::pixel {

// x / 255 rounded down, exact for x <= 255 * 255, on two 16-bit lanes at once.
constexpr std::uint32_t Div255Lanes(std::uint32_t x) {
  return ((x + ((x >> 8) & 0xFF00FFu) + 0x10001u) >> 8) & 0xFF00FFu;
}

// A straight-alpha colour over the screen pixel, as SDL's BLEND mode: colour
// s * a + d * (1 - a), alpha a + d * (1 - a). Two channels per multiply, no branches.
constexpr std::uint32_t Over(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24, ia = 255 - a;
  const std::uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia;
  const std::uint32_t ag = (((s >> 8) & 0xFFu) | 0xFF0000u) * a + ((d >> 8) & 0xFF00FFu) * ia;
  return Div255Lanes(rb) | Div255Lanes(ag) << 8;
}

// `combine(d, s * a)` on each colour channel; the screen's alpha is kept.
template <class Combine>
constexpr std::uint32_t EachColour(std::uint32_t d, std::uint32_t s, Combine combine) {
  const std::uint32_t a = s >> 24;
  std::uint32_t out = d & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t dc = (d >> shift) & 255u, sc = ((s >> shift) & 255u) * a / 255u;
    out |= combine(dc, sc, a) << shift;
  }
  return out;
}

constexpr std::uint32_t Added(std::uint32_t d, std::uint32_t s) {
  return EachColour(d, s, [](std::uint32_t dc, std::uint32_t sc, std::uint32_t) {
    return std::min(255u, dc + sc);
  });
}

constexpr std::uint32_t Subtracted(std::uint32_t d, std::uint32_t s) {
  return EachColour(d, s, [](std::uint32_t dc, std::uint32_t sc, std::uint32_t) {
    return dc - std::min(dc, sc);
  });
}

// Where the texel is clear the screen stays as it was; where opaque it is multiplied.
constexpr std::uint32_t Multiplied(std::uint32_t d, std::uint32_t s) {
  return EachColour(d, s, [](std::uint32_t dc, std::uint32_t sc, std::uint32_t a) {
    return dc * (sc + 255u - a) / 255u;
  });
}

}  // namespace engine::pixel
