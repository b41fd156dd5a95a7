// The ways a drawn picture combines with the pixels already on the screen.
#pragma once

#include <cstdint>

namespace engine {

// Colours are straight alpha: a texel's alpha weighs its colour in every mode, and only Blend
// changes the screen's alpha.
//   Blend     s * a + d * (1 - a)            (the ordinary picture over the screen)
//   Add       d + s * a, clamped at white    (glows, flashes)
//   Multiply  d * (s * a + 1 - a)            (shadows, tinting what lies below)
//   Subtract  d - s * a, clamped at black
enum class BlendMode : std::uint8_t { Blend, Add, Multiply, Subtract };

}  // namespace engine
