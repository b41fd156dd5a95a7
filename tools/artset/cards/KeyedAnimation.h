#pragma once

// What the drawn productions of the scout's draws share: their one sheet's cells, their part
// trees and key frames written as the engine's sprite-animation data (engine/anim/
// SpriteAnimData.h), and the soft-edged shapes and radial lights they paint on the sheet.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Where a cell lies on the sheet, from the sheet's top-left corner.
struct AnimCell {
  const char* name;
  int x, y, w, h;
};
// A part of the tree; a lit one adds its light to what lies below.
struct AnimPart {
  const char* name;
  int parent;
  bool lit;
};
// One key of a part: its values by name ("hide" true when not 0, "cell" a cell index).
struct AnimKey {
  int part;
  int frame;
  std::vector<std::pair<const char*, float>> values;
};
using AnimKeys = std::vector<AnimKey>;
// A user-data text at a frame ("SE:<id>" plays that sound).
using AnimSound = std::pair<int, std::string>;

// The data of one animation `name` of `frames` frames at 30 per second over the sheet `sheet`
// (`sheet_h` pixels high); the keys in any order.
std::string KeyedAnimationText(const std::string& sheet, int sheet_h,
                               std::span<const AnimCell> cells, std::span<const AnimPart> parts,
                               const std::string& name, int frames, AnimKeys keys,
                               const std::vector<AnimSound>& sounds);

// A key on a burst's way out: at `time` of its frames (0 to 1), at `reach` of its reach, scaled
// and turned.
struct BurstStop {
  float time, reach, scale, rotation;
};
// Eight parts from `first_part` on, showing `cell`, flung from (0, y) between the frames: shown
// at half size `start` from the centre, through `stops`, hidden at `reach` scaled `end_scale`
// after half a turn.
void RadialBurst(AnimKeys& k, int first_part, int cell, int from, int to, float y, float start,
                 float reach, float end_scale, std::span<const BurstStop> stops);

// A rays `part` showing `cell`, hidden until `frame`, where it shows small and clear at (0, y)
// to grow and turn from.
void RaysFrom(AnimKeys& k, int part, int cell, int frame, float y);
// A ring `part` showing `cell` that bursts from (0, y) between the frames to `scale`, fading out.
void RingBurst(AnimKeys& k, int part, int cell, int from, int to, float y, float scale);
// A white `part` showing `cell` that fills the screen (1138 x 640 and more) between the frames,
// before the result fades in.
void WhiteOut(AnimKeys& k, int part, int cell, int from, int to);

// Fills the pixels of the box (x0, y0, w, h) where `inside` holds for local coordinates, four
// samples a pixel so that edges come out soft; `colour` takes the local row.
template <class Inside, class Colour>
void Shape(Picture& p, int x0, int y0, int w, int h, Inside inside, Colour colour) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (float sy : {0.25f, 0.75f})
        for (float sx : {0.25f, 0.75f}) hits += inside(x + sx, y + sy) ? 1 : 0;
      if (hits == 0) continue;
      Rgba c = colour(static_cast<float>(y));
      c.a = static_cast<std::uint8_t>(c.a * hits / 4);
      p.Blend(x0 + x, y0 + y, c);
    }
}

// A colour for every pixel of a square cell from its distance to the centre (0 to 1 at the
// edge) and its angle.
template <class Radial>
void Radiate(Picture& p, const AnimCell& at, Radial radial) {
  const float half = static_cast<float>(at.w) / 2.0f;
  for (int y = 0; y < at.h; ++y)
    for (int x = 0; x < at.w; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      p.Blend(at.x + x, at.y + y, radial(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx)));
    }
}

// The lights of a production, each filling a square cell: a glow fading from the centre; `count`
// rays narrowing and fading outwards, `width` of a sector at the centre; a ring at `radius`
// (of the cell's half) fading over `thickness`; a four-pointed sparkle.
void DrawGlow(Picture& p, const AnimCell& at, Rgba colour);
void DrawRays(Picture& p, const AnimCell& at, int count, float width, Rgba colour);
void DrawRing(Picture& p, const AnimCell& at, float radius, float thickness, Rgba colour);
void DrawSparkle(Picture& p, const AnimCell& at, Rgba colour);

}  // namespace artset
