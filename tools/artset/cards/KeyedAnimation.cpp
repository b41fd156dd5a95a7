/*
 * Turns key frames collected in C++ into the JSON text of one sprite animation, and paints the
 * lights such animations show. The burst, rays, ring and white-out helpers append keys to a
 * caller's list; KeyedAnimationText then sorts that list and writes it out with the cells, parts
 * and sounds. The painters work apart from this: each hands Radiate a function from distance and
 * angle to a colour, which Radiate blends into one cell of the sheet.
 */
#include "tools/artset/cards/KeyedAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace artset {

namespace {

constexpr float kPi = 3.14159265f;

// %g drops trailing zeros, so 180 stays "180" and 0.5f gives "0.5". The value must be finite, as
// JSON has no number for infinity or NaN.
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string KeyText(const AnimKey& key) {
  std::string text =
      "{\"part\": " + std::to_string(key.part) + ", \"frame\": " + std::to_string(key.frame);
  for (const auto& [name, value] : key.values) {
    text += std::string(", \"") + name + "\": ";
    // The name is a plain pointer, so it is wrapped in a string to compare letters, not addresses.
    text += std::string(name) == "hide" ? (value != 0 ? "true" : "false") : Number(value);
  }
  return text + "}";
}

}  // namespace

std::string KeyedAnimationText(const std::string& sheet, int sheet_h,
                               std::span<const AnimCell> cells, std::span<const AnimPart> parts,
                               const std::string& name, int frames, AnimKeys keys,
                               const std::vector<AnimSound>& sounds) {
  // The keys come by value, so the caller's list keeps its order. The sort has to be stable: a
  // burst from frame 0 puts two keys on that frame, and the hiding one must stay first.
  std::stable_sort(keys.begin(), keys.end(), [](const AnimKey& a, const AnimKey& b) {
    return a.part != b.part ? a.part < b.part : a.frame < b.frame;
  });
  // A cell 64 high at the top of a 256 pixel sheet gets y 256 - 0 - 64 = 192.
  std::string cell_text;
  for (const AnimCell& c : cells) {
    if (!cell_text.empty()) cell_text += ",\n";
    // Texels count from the sheet's bottom.
    cell_text += std::string("{\"name\": \"") + c.name +
                 "\", \"texture\": 0, \"x\": " + std::to_string(c.x) +
                 ", \"y\": " + std::to_string(sheet_h - c.y - c.h) +
                 ", \"w\": " + std::to_string(c.w) + ", \"h\": " + std::to_string(c.h) + "}";
  }
  std::string part_text;
  for (const AnimPart& part : parts) {
    if (!part_text.empty()) part_text += ", ";
    part_text += std::string("{\"name\": \"") + part.name +
                 "\", \"parent\": " + std::to_string(part.parent) + ", \"blend\": \"" +
                 (part.lit ? "ADD" : "MIX") + "\"}";
  }
  std::string key_text, user_text;
  for (const AnimKey& key : keys) key_text += (key_text.empty() ? "" : ",\n") + KeyText(key);
  for (const auto& [frame, text] : sounds)
    user_text += (user_text.empty() ? "" : ", ") + std::string("{\"frame\": ") +
                 std::to_string(frame) + ", \"text\": \"" + text + "\"}";
  return "{\n\"fps\": 30,\n\"textures\": [\"" + sheet + "\"],\n\"cells\": [\n" + cell_text +
         "\n],\n\"parts\": [" + part_text + "],\n\"animations\": [{\"name\": \"" + name +
         "\", \"frames\": " + std::to_string(frames) + ", \"keys\": [\n" + key_text +
         "\n], \"userData\": [" + user_text + "]}]\n}\n";
}

void DrawGlow(Picture& p, const AnimCell& at, Rgba colour) {
  Radiate(p, at, [colour](float r, float) {
    // Halfway out t is 0.5 and the alpha 63, a quarter of full; the clamp keeps the cell's
    // corners, where r passes 1, clear.
    const float t = std::max(0.0f, 1.0f - r);
    return Rgba{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(255 * t * t)};
  });
}

void DrawRays(Picture& p, const AnimCell& at, int count, float width, Rgba colour) {
  Radiate(p, at, [=](float r, float a) {
    if (r > 1.0f) return Rgba{0, 0, 0, 0};
    const float sector = 2 * kPi / static_cast<float>(count);
    // The remainder is the angle to the nearest ray's axis, so off runs from 0 on an axis to 1
    // midway between two rays. With 8 rays a sector is 45 degrees, and an angle of 50 gives 5 /
    // 22.5 = 0.22.
    const float off = std::fabs(std::remainder(a, sector)) / (sector / 2);
    const float reach = width * (1.0f - 0.5f * r);
    if (off > reach) return Rgba{0, 0, 0, 0};
    const float fade = (1.0f - r) * (1.0f - off / reach);
    return Rgba{colour.r, colour.g, colour.b,
                static_cast<std::uint8_t>(255 * std::min(1.0f, fade * 1.6f))};
  });
}

void DrawRing(Picture& p, const AnimCell& at, float radius, float thickness, Rgba colour) {
  Radiate(p, at, [=](float r, float) {
    // The thickness counts to each side: radius 0.8 and thickness 0.2 fade out at 0.6 and 1.0. A
    // sum above 1 would cut the ring at the cell's sides.
    const float t = std::max(0.0f, 1.0f - std::fabs(r - radius) / thickness);
    return Rgba{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(255 * t)};
  });
}

void DrawSparkle(Picture& p, const AnimCell& at, Rgba colour) {
  // The curve |x|^½ + |y|^½ = 1.
  Radiate(p, at, [colour](float r, float a) {
    const float x = std::fabs(r * std::cos(a)), y = std::fabs(r * std::sin(a));
    // The points touch the cell's edge on the axes, while on the diagonals the curve comes in to r
    // = 0.35, where x and y are both 0.25.
    const float edge = std::sqrt(x) + std::sqrt(y);
    if (edge > 1.0f) return Rgba{0, 0, 0, 0};
    return Rgba{colour.r, colour.g, colour.b,
                static_cast<std::uint8_t>(255 * std::min(1.0f, (1.0f - edge) * 4))};
  });
}

void RadialBurst(AnimKeys& k, int first_part, int cell, int from, int to, float y, float start,
                 float reach, float end_scale, std::span<const BurstStop> stops) {
  for (int n = 0; n < 8; ++n) {
    const float a = (22.5f + 45.0f * static_cast<float>(n)) * kPi / 180.0f;
    const int part = first_part + n;
    k.push_back({part, 0, {{"hide", 1}, {"cell", static_cast<float>(cell)}}});
    k.push_back({part,
                 from,
                 {{"hide", 0},
                  {"x", start * std::cos(a)},
                  {"y", y + start * std::sin(a)},
                  {"scaleX", 0.5f},
                  {"scaleY", 0.5f},
                  {"rotation", 0},
                  {"alpha", 1}}});
    // A stop's reach is a fraction of `reach`, but `start` is a plain distance. The frame is cut
    // to a whole number: time 0.5 between frames 40 and 61 lands on 50. Stops set no alpha, which
    // is keyed just at the two ends.
    for (const BurstStop& stop : stops)
      k.push_back({part,
                   from + static_cast<int>(static_cast<float>(to - from) * stop.time),
                   {{"x", reach * stop.reach * std::cos(a)},
                    {"y", y + reach * stop.reach * std::sin(a)},
                    {"scaleX", stop.scale},
                    {"scaleY", stop.scale},
                    {"rotation", stop.rotation}}});
    k.push_back({part,
                 to,
                 {{"x", reach * std::cos(a)},
                  {"y", y + reach * std::sin(a)},
                  {"scaleX", end_scale},
                  {"scaleY", end_scale},
                  {"rotation", 180},
                  {"alpha", 0}}});
  }
}

// The last key added here has alpha 0, so the caller must add later keys that raise it, or the
// rays stay unseen.
void RaysFrom(AnimKeys& k, int part, int cell, int frame, float y) {
  k.push_back({part, 0, {{"hide", 1}, {"cell", static_cast<float>(cell)}}});
  k.push_back({part,
               frame,
               {{"hide", 0},
                {"x", 0},
                {"y", y},
                {"scaleX", 0.4f},
                {"scaleY", 0.4f},
                {"alpha", 0},
                {"rotation", 0}}});
}

void RingBurst(AnimKeys& k, int part, int cell, int from, int to, float y, float scale) {
  k.push_back({part, 0, {{"hide", 1}, {"cell", static_cast<float>(cell)}}});
  k.push_back(
      {part, from, {{"hide", 0}, {"x", 0}, {"y", y}, {"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}});
  k.push_back({part, to, {{"scaleX", scale}, {"scaleY", scale}, {"alpha", 0}}});
  k.push_back({part, to + 1, {{"hide", 1}}});
}

void WhiteOut(AnimKeys& k, int part, int cell, int from, int to) {
  k.push_back({part, 0, {{"hide", 1}, {"cell", static_cast<float>(cell)}}});
  // The scales suit a small square cell: 16 x 16 pixels become 1280 x 720.
  k.push_back({part,
               from,
               {{"hide", 0}, {"x", 0}, {"y", 0}, {"scaleX", 80}, {"scaleY", 45}, {"alpha", 0}}});
  k.push_back({part, to, {{"alpha", 1}}});
}

}  // namespace artset
