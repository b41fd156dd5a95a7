/*
 * Paints one sheet of cells and writes two keyed animations that show it on a shared tree of
 * parts, then hands back both texts and the PNG as named entries. The cell table ties the halves
 * together: the painters fill its rectangles and the keys pick a picture by its index in it.
 * WishKeys and LightKeys build their key lists from small helpers for the scenery, jet, glow,
 * stars and ripples, and Animation turns each list into text. The second stage begins in the pose
 * the first one ends in, so a change to one's closing values belongs in the other's opening ones
 * too.
 */
#include "tools/artset/cards/FountainDrawArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artset/cards/KeyedAnimation.h"
#include "tools/artset/kit/Picture.h"

namespace artset {

namespace {

// Used both as the sheet name given to the animations and, with ".png" added, as the picture's
// entry name, so the two stay in step.
constexpr const char* kSheet = "lunefoutain_tex";
constexpr int kSheetW = 1024, kSheetH = 512;

// These are indexes into kCells and also the numbers stored under "cell" in the keys, so both
// lists must keep the same order.
enum Cell {
  kSky,
  kMoon,
  kBasin,
  kPillar,
  kBowl,
  kJet,
  kGlow,
  kRays,
  kRing,
  kStar,
  kDrop,
  kWish,
  kWhite
};
// Name, then x, y, width and height in sheet pixels. The rectangles must not overlap and must stay
// inside 1024 x 512; the painters work at fixed offsets within them, so resizing a cell means
// checking its painter too.
constexpr AnimCell kCells[] = {
    {"sky", 0, 0, 16, 256},      {"moon", 20, 0, 140, 140},    {"basin", 170, 0, 400, 130},
    {"pillar", 580, 0, 90, 150}, {"bowl", 680, 0, 200, 70},    {"jet", 890, 0, 64, 256},
    {"glow", 0, 256, 256, 256},  {"rays", 256, 256, 256, 256}, {"ring", 512, 256, 128, 128},
    {"star", 640, 256, 64, 64},  {"drop", 704, 256, 32, 32},   {"wish", 640, 320, 64, 64},
    {"white", 740, 256, 16, 16},
};

// True inside or on the edge. Both radii must be non-zero, as they divide.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float ex = (x - cx) / rx, ey = (y - cy) / ry;
  return ex * ex + ey * ey <= 1.0f;
}

// Light stone at 0, dark at 1. The clamp lets callers pass a shade computed from a position
// without checking its range.
Rgba Stone(float t) {
  return Mix(Rgba{170, 168, 196, 255}, Rgba{72, 70, 104, 255}, std::clamp(t, 0.0f, 1.0f));
}
Rgba Water(float t) {
  return Mix(Rgba{120, 196, 240, 255}, Rgba{46, 98, 170, 255}, std::clamp(t, 0.0f, 1.0f));
}

// A stone bowl: its body tapering from the rim down to `foot` wide at the cell's bottom, the
// rim's ellipse at (w/2, rim_y) and the water inside it.
void DrawBowl(Picture& p, const AnimCell& at, float rim_y, float rim_ry, float foot) {
  // The 2 pixels taken off keep the rim clear of the cell's sides. The layers below are painted
  // back to front: body, rim, water, then the reflection.
  const float cx = at.w / 2.0f, rx = at.w / 2.0f - 2;
  const float h = static_cast<float>(at.h);
  Shape(
      p, at.x, at.y, at.w, at.h,
      [&](float x, float y) {
        // The body starts at the rim's middle line, and the rim's ellipse then covers that
        // straight top edge. rim_y must be less than the cell's height, or the next division
        // breaks.
        if (y < rim_y) return false;
        const float t = (y - rim_y) / (h - rim_y);
        // Squaring t keeps the sides nearly upright below the rim and pulls them in towards the
        // foot. For the basin rx is 198 and foot 300, so the half width is 198 at the rim, 186
        // halfway down and 150 at the bottom.
        const float half = rx - (rx - foot / 2) * t * t;
        return std::fabs(x - cx) <= half;
      },
      [&](float y) { return Stone(0.3f + 0.7f * (y - rim_y) / (h - rim_y)); });
  Shape(
      p, at.x, at.y, at.w, at.h,
      [&](float x, float y) { return InEllipse(x, y, cx, rim_y, rx, rim_ry); },
      [](float) { return Stone(0.1f); });
  // The water is smaller than the rim both ways, which leaves a band of pale stone showing round
  // it.
  const float wrx = rx * 0.9f, wry = rim_ry * 0.7f;
  Shape(
      p, at.x, at.y, at.w, at.h,
      [&](float x, float y) { return InEllipse(x, y, cx, rim_y, wrx, wry); },
      [&](float y) { return Water((y - (rim_y - wry)) / (2 * wry)); });
  // Moonlight on the water.
  Shape(
      p, at.x, at.y, at.w, at.h,
      [&](float x, float y) {
        return InEllipse(x, y, cx - wrx * 0.3f, rim_y - wry * 0.3f, wrx * 0.35f, wry * 0.18f);
      },
      [](float) {
        return Rgba{230, 245, 255, 150};
      });
}

void DrawPillar(Picture& p) {
  const AnimCell& at = kCells[kPillar];
  // Fills a block relative to the cell, row by row, from shade 0.2 at its top to just under 0.8 at
  // its bottom: the last row of a 20-row block gets 0.77. The shading restarts with each block,
  // which sets the three apart.
  const auto stone = [&](int x, int y, int w, int h) {
    for (int row = 0; row < h; ++row)
      p.FillRect(at.x + x, at.y + y + row, w, 1, Stone(0.2f + 0.6f * row / std::max(1, h)));
  };
  stone(10, 0, 70, 20);    // the capital under the upper bowl
  stone(25, 20, 40, 112);  // the shaft
  // Starts 2 rows above the shaft's end at 132 and is painted after it, so no gap shows at the
  // joint.
  stone(5, 130, 80, 20);   // the base standing in the water
  // Dark grooves down the shaft, then a shadow under the capital and a light edge along the base's
  // top.
  for (int x : {33, 44, 55}) p.FillRect(at.x + x, at.y + 24, 2, 104, Stone(0.95f));
  p.FillRect(at.x + 10, at.y + 18, 70, 2, Stone(1.0f));
  p.FillRect(at.x + 5, at.y + 130, 80, 2, Stone(0.05f));
}

// The water column: narrow at its foot, spreading and fading at its top, white at its core.
void DrawJet(Picture& p) {
  const AnimCell& at = kCells[kJet];
  for (int y = 0; y < at.h; ++y)
    for (int x = 0; x < at.w; ++x) {
      const float t = static_cast<float>(y) / at.h;  // 0 at the top
      // Half width in pixels: 28 at the top, about 12 at the foot. It has to stay under 32, half
      // the cell, or the column's sides would be cut off.
      const float half = 28.0f - 16.0f * t;
      const float dx = std::fabs(x + 0.5f - at.w / 2.0f) / half;
      // Skipping pixels outside the column also keeps 1 - dx * dx above zero, so the alpha below
      // fits its byte.
      if (dx >= 1.0f) continue;
      // Only the top 70 rows fade; row 35 has half strength.
      const float fade = std::min(1.0f, static_cast<float>(y) / 70.0f);
      Rgba c = Mix(Rgba{236, 250, 255, 255}, Rgba{110, 190, 250, 255}, dx);
      c.a = static_cast<std::uint8_t>(235 * (1.0f - dx * dx) * fade);
      p.Blend(at.x + x, at.y + y, c);
    }
}

void DrawSkyAndMoon(Picture& p) {
  const AnimCell& sky = kCells[kSky];
  p.VerticalGradient(sky.x, sky.y, sky.w, sky.h, Rgba{10, 14, 44, 255}, Rgba{58, 38, 100, 255});
  const AnimCell& moon = kCells[kMoon];
  const float c = moon.w / 2.0f;
  Shape(
      p, moon.x, moon.y, moon.w, moon.h,
      [&](float x, float y) { return InEllipse(x, y, c, c, 62, 62); },
      [](float) {
        return Rgba{255, 248, 222, 255};
      });
  // Centre x, centre y and radius within the moon's cell. They lie well inside the disc of radius
  // 62 round (70, 70), so no crater spills over its edge.
  const float craters[][3] = {{48, 52, 11}, {88, 66, 8}, {62, 92, 14}, {96, 100, 6}};
  for (const auto& [x, y, r] : craters)
    Shape(
        p, moon.x, moon.y, moon.w, moon.h,
        [&](float px, float py) { return InEllipse(px, py, x, y, r, r); },
        [](float) {
          return Rgba{226, 216, 188, 200};
        });
}

void DrawLights(Picture& p) {
  DrawGlow(p, kCells[kGlow], Rgba{200, 236, 255, 255});
  DrawRays(p, kCells[kRays], 16, 0.6f, Rgba{220, 242, 255, 255});
  DrawRing(p, kCells[kRing], 0.86f, 0.1f, Rgba{190, 232, 255, 255});
  DrawSparkle(p, kCells[kStar], Rgba{255, 250, 200, 255});
  // The wish: a golden light round a bright core.
  Radiate(p, kCells[kWish], [](float r, float) {
    if (r < 0.32f) return Rgba{255, 248, 210, 255};
    // Falls from 1 at the core's edge to 0 at radius 1, and is squared for a soft rim: at r = 0.66
    // t is 0.5 and the alpha 63. The max keeps radii past 1 transparent instead of letting the
    // square bring them back.
    const float t = std::max(0.0f, 1.0f - (r - 0.32f) / 0.68f);
    return Rgba{255, 206, 96, static_cast<std::uint8_t>(255 * t * t)};
  });
  const AnimCell& white = kCells[kWhite];
  p.FillRect(white.x, white.y, white.w, white.h, Rgba{255, 255, 255, 255});
}

// A drop of water: round below, pointed above.
void DrawDrop(Picture& p) {
  const AnimCell& at = kCells[kDrop];
  Shape(
      p, at.x, at.y, at.w, at.h,
      [](float x, float y) {
        if (InEllipse(x, y, 16, 21, 9, 9)) return true;
        // The point widens from nothing at y = 4 to 9 at y = 21, the circle's middle and widest
        // row, so the two outlines meet without a step.
        return y >= 4 && y < 21 && std::fabs(x - 16) <= 9.0f * (y - 4) / 17.0f;
      },
      [](float y) {
        return Mix(Rgba{230, 248, 255, 255}, Rgba{120, 196, 250, 255}, y / 32);
      });
}

Picture Sheet() {
  Picture p(kSheetW, kSheetH);
  DrawSkyAndMoon(p);
  DrawBowl(p, kCells[kBasin], 30, 28, 300);
  DrawPillar(p);
  DrawBowl(p, kCells[kBowl], 18, 16, 40);
  DrawJet(p);
  DrawLights(p);
  DrawDrop(p);
  return p;
}

using Values = std::vector<std::pair<const char*, float>>;

// The sky, the moon over its halo and the fountain's stone, from `frame` on; the moon at
// `moon_alpha`.
void Night(AnimKeys& k, int frame, float moon_y, float moon_alpha, float halo_alpha) {
  // The sky's cell is a 16 x 256 strip, stretched here to 1200 x 691.
  k.push_back({kFountainSky,
               frame,
               {{"x", 0}, {"y", 0}, {"scaleX", 75}, {"scaleY", 2.7f}, {"cell", kSky}}});
  k.push_back({kFountainHalo,
               frame,
               {{"x", 330},
                {"y", moon_y},
                {"scaleX", 1.5f},
                {"scaleY", 1.5f},
                {"alpha", halo_alpha},
                {"cell", kGlow}}});
  k.push_back(
      {kFountainMoon, frame, {{"x", 330}, {"y", moon_y}, {"alpha", moon_alpha}, {"cell", kMoon}}});
  // The bowl overlaps the pillar's top and the basin its base, so moving one of the three means
  // moving the others.
  k.push_back({kFountainPillar, frame, {{"x", 0}, {"y", -110}, {"cell", kPillar}}});
  k.push_back({kFountainBowl, frame, {{"x", 0}, {"y", -25}, {"cell", kBowl}}});
  k.push_back({kFountainBasin, frame, {{"x", 0}, {"y", -215}, {"cell", kBasin}}});
}

// The jet `tall` (1: its whole picture) and `wide`, standing on its foot.
Values Jet(float tall, float wide, float alpha) {
  // A part is placed by its centre, so y rises by half the scaled height and the foot stays put
  // while the jet grows. The caller must key "cell" itself, and "hide" where needed.
  return {{"x", 0},
          {"y", kJetFootY + kJetH / 2 * tall},
          {"scaleX", wide},
          {"scaleY", tall},
          {"alpha", alpha}};
}

void Glow(AnimKeys& k, int frame, float y, float scale, float alpha) {
  k.push_back({kFountainGlow,
               frame,
               {{"x", 0},
                {"y", y},
                {"scaleX", scale},
                {"scaleY", scale},
                {"alpha", alpha},
                {"cell", kGlow}}});
}

// A sparkle at (x, y) that grows and shrinks between the frames, turning.
void Twinkle(AnimKeys& k, int part, float x, float y, int from, int to, float size) {
  // Frame 0 sets the place and picture at no size, so the star stays unseen until `from`. Callers
  // pass a `from` above 0 to keep the first two keys on separate frames.
  const int mid = (from + to) / 2;
  k.push_back({part, 0, {{"x", x}, {"y", y}, {"scaleX", 0}, {"scaleY", 0}, {"cell", kStar}}});
  k.push_back({part, from, {{"scaleX", 0}, {"scaleY", 0}, {"rotation", 0}}});
  k.push_back({part, mid, {{"scaleX", size}, {"scaleY", size}, {"rotation", 45}}});
  k.push_back({part, to, {{"scaleX", 0}, {"scaleY", 0}, {"rotation", 90}}});
}

// `frames` must be at least 42, or the modulus is not positive. The last key then falls no later
// than frames - 2. With 96 frames the stars start at 1, 14, 27, 12, 25 and 10, and the latest ends
// at 27 + 48 + 18 = 93.
void SkyStars(AnimKeys& k, int frames) {
  const float places[][2] = {{-470, 250}, {-300, 175}, {-120, 265},
                             {130, 230},  {480, 80},   {-510, 40}};
  for (int n = 0; n < 6; ++n) {
    // Each twinkles twice a stage, at its own time, within the stage's frames.
    const int from = 1 + (n * 13) % (frames / 2 - 20);
    Twinkle(k, kFountainSkyStar + n, places[n][0], places[n][1], from, from + 18, 0.5f);
    k.push_back({kFountainSkyStar + n, from + frames / 2, {{"scaleX", 0}, {"scaleY", 0}}});
    k.push_back(
        {kFountainSkyStar + n, from + frames / 2 + 9, {{"scaleX", 0.4f}, {"scaleY", 0.4f}}});
    k.push_back({kFountainSkyStar + n, from + frames / 2 + 18, {{"scaleX", 0}, {"scaleY", 0}}});
  }
}

// A ripple on the basin's water, flattened as the water is seen from above it.
void Ripple(AnimKeys& k, int part, int from, int to) {
  k.push_back({part, 0, {{"hide", 1}, {"cell", kRing}}});
  k.push_back({part,
               from,
               {{"hide", 0},
                {"x", 0},
                {"y", kBasinWaterY},
                {"scaleX", 0.4f},
                {"scaleY", 0.12f},
                {"alpha", 1}}});
  // The ring's 128-pixel cell grows to 384 wide, just inside the basin's 400. It has faded out by
  // `to`, so hiding it a frame later makes no visible jump.
  k.push_back({part, to, {{"scaleX", 3.0f}, {"scaleY", 0.6f}, {"alpha", 0}}});
  k.push_back({part, to + 1, {{"hide", 1}}});
}

// The jet's height at a frame of the first stage (the keys below, read linearly).
constexpr int kRiseFrom = 46, kRiseMid = 70, kRiseTo = 95;
constexpr float kRiseMidTall = 0.5f, kRiseEndTall = 0.9f;
// Lets a drop start at the jet's top while the jet is still rising. It must agree with the jet's
// three keys in WishKeys, including their starting height of 0.05. At frame 70 it gives 0.5, at 75
// it gives 0.58, and from 95 on it stays at 0.9.
float TallAt(int frame) {
  if (frame <= kRiseFrom) return 0.05f;
  if (frame <= kRiseMid)
    return 0.05f + (kRiseMidTall - 0.05f) * (frame - kRiseFrom) / float(kRiseMid - kRiseFrom);
  return kRiseMidTall + (kRiseEndTall - kRiseMidTall) *
                            std::min(1.0f, (frame - kRiseMid) / float(kRiseTo - kRiseMid));
}

// The night, the moon rising; a wish falls into the basin and ripples spread; the water lights
// up and the jet rises, throwing drops that fall back into the basin.
AnimKeys WishKeys() {
  AnimKeys k;
  Night(k, 0, 110, 0, 0);
  k.push_back({kFountainMoon, 30, {{"y", 190}, {"alpha", 1}}});
  k.push_back({kFountainHalo, 30, {{"y", 190}, {"alpha", 0.35f}}});
  k.push_back({kFountainHalo, 95, {{"alpha", 0.5f}}});
  SkyStars(k, 96);
  k.push_back({kFountainWish, 0, {{"hide", 1}, {"cell", kWish}}});
  k.push_back(
      {kFountainWish,
       16,
       {{"hide", 0}, {"x", 0}, {"y", 380}, {"scaleX", 0.6f}, {"scaleY", 0.6f}, {"alpha", 1}}});
  k.push_back({kFountainWish, 34, {{"x", 12}, {"y", 40}, {"scaleX", 0.9f}, {"scaleY", 0.9f}}});
  // The wish meets the water at frame 41. The first ripple, the glow's brightening and the sound
  // given in FountainDrawBundle all use that frame, so they have to move together.
  k.push_back(
      {kFountainWish, 41, {{"x", 0}, {"y", kBasinWaterY + 5}, {"scaleX", 1}, {"scaleY", 1}}});
  k.push_back({kFountainWish, 42, {{"hide", 1}}});
  Ripple(k, kFountainRipple, 41, 66);
  Ripple(k, kFountainRipple2, 50, 76);
  Glow(k, 0, -60, 1, 0);
  Glow(k, 41, -60, 1.2f, 0.25f);
  Glow(k, 95, -60, 2.4f, 0.8f);
  k.push_back({kFountainJet, 0, {{"hide", 1}, {"cell", kJet}}});
  Values rise = Jet(0.05f, 1, 0.9f);
  rise.emplace_back("hide", 0);
  k.push_back({kFountainJet, kRiseFrom, rise});
  k.push_back({kFountainJet, kRiseMid, Jet(kRiseMidTall, 1.05f, 0.9f)});
  k.push_back({kFountainJet, kRiseTo, Jet(kRiseEndTall, 1.1f, 0.95f)});
  for (int n = 0; n < 6; ++n) {
    const int part = kFountainDrop + n;
    // Drops leave 5 frames apart and fly for 18: the first from 50 to 68, the last from 75 to 93,
    // which leaves room to hide it before the stage's 96 frames run out.
    const int from = 50 + 5 * n, to = from + 18;
    // Even drops go left and odd ones right, each pair 28 farther than the one before: 90, 118,
    // 146. That stays within the water's half width of about 178.
    const float side = n % 2 ? 1.0f : -1.0f, reach = 90.0f + 28.0f * static_cast<float>(n / 2);
    const float top = kJetFootY + kJetH * TallAt(from) - 20;
    k.push_back({part, 0, {{"hide", 1}, {"cell", kDrop}}});
    k.push_back({part, from, {{"hide", 0}, {"x", side * 10}, {"y", top}, {"rotation", 0}}});
    k.push_back(
        {part, from + 7, {{"x", side * reach * 0.5f}, {"y", top + 30}, {"rotation", side * -60}}});
    k.push_back({part, to, {{"x", side * reach}, {"y", kBasinWaterY}, {"rotation", side * -150}}});
    k.push_back({part, to + 1, {{"hide", 1}}});
  }
  return k;
}

// Eight sparkles flung from (0, y) to `reach` between the frames.
void SparkBurst(AnimKeys& k, int from, int to, float y, float reach) {
  RadialBurst(k, kFountainSpark, kStar, from, to, y, 40, reach, 1.2f, {});
}

// The jet surges up past the screen's top into a column of light; rays turn out of it, a ring
// and sparkles burst, and white fills the screen.
AnimKeys LightKeys() {
  AnimKeys k;
  // The moon, halo, glow and jet start with the values WishKeys leaves them at on its last frame,
  // so the picture doesn't jump between the stages.
  Night(k, 0, 190, 1, 0.5f);
  SkyStars(k, 60);
  Glow(k, 0, -60, 2.4f, 0.8f);
  Glow(k, 12, 0, 4, 1);
  Glow(k, 59, 20, 6, 1);
  Values surge = Jet(kRiseEndTall, 1.1f, 0.95f);
  surge.emplace_back("cell", kJet);
  k.push_back({kFountainJet, 0, surge});
  k.push_back({kFountainJet, 10, Jet(1.6f, 1.8f, 1)});
  k.push_back({kFountainJet, 59, Jet(1.7f, 2.2f, 1)});
  constexpr float centre = 60;
  RaysFrom(k, kFountainRays, kRays, 6, centre);
  k.push_back({kFountainRays, 14, {{"scaleX", 2}, {"scaleY", 2}, {"alpha", 1}}});
  k.push_back({kFountainRays, 59, {{"scaleX", 4}, {"scaleY", 4}, {"rotation", 70}}});
  // The first stage's ripple part serves here as the bursting ring, round the same centre as the
  // rays and sparkles.
  RingBurst(k, kFountainRipple, kRing, 8, 28, centre, 7);
  SparkBurst(k, 8, 40, centre, 380);
  WhiteOut(k, kFountainWhite, kWhite, 24, 44);
  return k;
}

// The names follow the part indexes, so a new part needs its name at the same position. Every part
// but the root hangs directly from part 0, and `lit` picks out the lights: halo, glow, rays,
// ripples, wish, stars and sparkles.
std::string Animation(const std::string& name, int frames, AnimKeys keys, int sound_frame) {
  static const char* const names[kFountainPartCount] = {
      "root",   "sky",    "halo",   "moon",   "star1",   "star2",  "star3", "star4",  "star5",
      "star6",  "glow",   "pillar", "jet",    "bowl",    "basin",  "drop1", "drop2",  "drop3",
      "drop4",  "drop5",  "drop6",  "ripple", "ripple2", "wish",   "rays",  "spark1", "spark2",
      "spark3", "spark4", "spark5", "spark6", "spark7",  "spark8", "white"};
  std::vector<AnimPart> parts;
  for (int i = 0; i < kFountainPartCount; ++i) {
    const bool lit = i == kFountainHalo || i == kFountainGlow || i == kFountainRays ||
                     i == kFountainRipple || i == kFountainRipple2 || i == kFountainWish ||
                     (i >= kFountainSkyStar && i < kFountainSkyStar + 6) ||
                     (i >= kFountainSpark && i < kFountainSpark + 8);
    parts.push_back({names[i], i == kFountainRoot ? -1 : 0, lit});
  }
  return KeyedAnimationText(kSheet, kSheetH, kCells, parts, name, frames, std::move(keys),
                            {{sound_frame, kFountainSound}});
}

}  // namespace

// The frame counts, 96 and 60, are one more than the last keyed frames, 95 and 59, and match the
// counts the key builders give SkyStars. The second stage's sound falls on frame 6, where its rays
// begin.
std::vector<std::pair<std::string, std::string>> FountainDrawBundle() {
  return {{"prefab/LuneFoutain_1.json", Animation(kFountainAnimations[0], 96, WishKeys(), 41)},
          {"prefab/LuneFoutain_2.json", Animation(kFountainAnimations[1], 60, LightKeys(), 6)},
          {std::string(kSheet) + ".png", Sheet().EncodePng()}};
}

}  // namespace artset
