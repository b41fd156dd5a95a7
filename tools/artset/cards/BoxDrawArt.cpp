/*
 * Paints the parts of a treasure chest and its light effects onto one texture sheet and builds
 * four keyed animations that show them. Each animation starts from the chest's rest pose, and its
 * own keys are added after that. The keys name their part and their picture cell by index, so the
 * cell table, the part tree and the key lists depend on one another's order. The bundle joins the
 * four texts with the encoded sheet, whose entry name must match the texture name inside the
 * animations.
 */
#include "tools/artset/cards/BoxDrawArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artset/cards/KeyedAnimation.h"
#include "tools/artset/kit/Picture.h"

namespace artset {

namespace {

// Used both as the texture name in the animations and as the name of the picture in the bundle.
constexpr const char* kSheet = "lumentown_tex";
constexpr int kSheetW = 768, kSheetH = 512;

using Place = AnimCell;
// Indexes into kCells, in the same order as its rows. The keys store them as numbers, so a new
// cell needs its place in both.
enum Cell {
  kLid,
  kBody,
  kFlash,
  kTapSign,
  kShadow,
  kWhite,
  kStarCell,
  kPuffCell,
  kGlow,
  kRays,
  kRingCell
};
// Name, left, top, width and height on the sheet. The rectangles do not overlap, and the flash is
// as tall as the lid and the body together, 90 + 150 = 240.
constexpr Place kCells[] = {
    {"lid", 0, 0, 280, 90},       {"body", 0, 90, 280, 150},    {"flash", 290, 0, 280, 240},
    {"tap", 580, 0, 180, 80},     {"shadow", 580, 90, 160, 40}, {"white", 580, 140, 16, 16},
    {"star", 610, 140, 64, 64},   {"puff", 680, 140, 64, 64},   {"glow", 0, 256, 256, 256},
    {"rays", 256, 256, 256, 256}, {"ring", 520, 256, 128, 128},
};

// Light gold at 0, darker at 1; values outside that range are held at the ends.
Rgba Gold(float t) {
  return Mix(FromHsv(48.0f, 0.7f, 1.0f), FromHsv(36.0f, 0.9f, 0.7f), std::clamp(t, 0.0f, 1.0f));
}
const Rgba kEdge = FromHsv(15.0f, 0.7f, 0.22f);
const Rgba kRivet = FromHsv(36.0f, 0.8f, 0.5f);

// The lid's outline: a half ellipse over a band.
bool InLid(float x, float y, float inset) {
  // Takes a point relative to the lid cell and shrinks the outline by the inset on all sides.
  if (x < inset || x > 280 - inset || y > 90 - inset) return false;
  if (y >= 40) return true;
  // The half ellipse is centred at (140, 40). With no inset the top middle (140, 0) gives exactly
  // 1 and is inside, and the corner (0, 0) gives 2 and is outside.
  const float ex = (x - 140) / (140 - inset), ey = (y - 40) / (40 - inset);
  return ex * ex + ey * ey <= 1.0f;
}

// Gold straps down the chest, edged dark so they read at a glance; on the lid they keep to
// its curve.
void Straps(Picture& p, int top, int h, bool on_lid) {
  // The straps are 24 px wide and lie 34 px from either side: 222 + 24 = 246 = 280 - 34. They are
  // sheet positions, which fit because the lid and body cells both start at x 0.
  for (int x0 : {34, 222}) {
    // The point comes in relative to the strap's rectangle, so the strap's own x is added back
    // before it is tested against the lid.
    const auto inside = [&](float x, float y) {
      return !on_lid || InLid(x + static_cast<float>(x0), y, 5);
    };
    Shape(p, x0, top, 24, h, inside, [](float) { return kEdge; });
    // The gold is 2 px narrower on either side, which leaves the dark edge. Adding 2 to x makes
    // both shapes test the same point of the lid.
    Shape(
        p, x0 + 2, top, 20, h, [&](float x, float y) { return inside(x + 2, y); },
        [&](float y) { return Gold(y / static_cast<float>(h)); });
  }
}

// The full outline is painted dark and then covered by the red shape 5 px further in, which leaves
// the edge. The later layers rely on that order: the rim has to cross the straps, and the hasp has
// to cover the rim.
void DrawLid(Picture& p) {
  const Place& at = kCells[kLid];
  Shape(
      p, at.x, at.y, at.w, at.h, [](float x, float y) { return InLid(x, y, 0); },
      [](float) { return kEdge; });
  Shape(
      p, at.x, at.y, at.w, at.h, [](float x, float y) { return InLid(x, y, 5); },
      [](float y) { return Mix(FromHsv(12.0f, 0.7f, 0.75f), FromHsv(8.0f, 0.8f, 0.45f), y / 90); });
  Straps(p, at.y, at.h, true);
  // The rim along its foot and the hasp hanging from its middle.
  p.FillRect(at.x + 5, at.y + 70, 270, 15, Gold(0.3f));
  p.FillRect(at.x + 5, at.y + 70, 270, 2, kEdge);
  p.FillRect(at.x + 122, at.y + 56, 36, 34, kEdge);
  // The gold is 3 px inside the dark plate at the top and sides but reaches the same lower end, y
  // 90, so the hasp stays open where the lid meets the body.
  p.FillRect(at.x + 125, at.y + 59, 30, 31, Gold(0.2f));
  // A shine across the curve.
  Shape(
      p, at.x + 40, at.y + 12, 120, 18,
      [](float x, float y) {
        // An ellipse that fills the 120 by 18 rectangle; its low alpha lets the lid's colours show
        // through.
        const float ex = (x - 60) / 60, ey = (y - 9) / 9;
        return ex * ex + ey * ey <= 1.0f;
      },
      [](float) {
        return Rgba{255, 255, 255, 80};
      });
}

void DrawBody(Picture& p) {
  const Place& at = kCells[kBody];
  p.FillRect(at.x, at.y, at.w, at.h, kEdge);
  // Leaves 5 px of the dark ground at the sides and the foot but none at the top, where the lid
  // sits.
  p.VerticalGradient(at.x + 5, at.y, at.w - 10, at.h - 5, FromHsv(12.0f, 0.75f, 0.62f),
                     FromHsv(10.0f, 0.8f, 0.34f));
  // Planks.
  for (int y : {50, 100}) p.FillRect(at.x + 5, at.y + y, at.w - 10, 3, Mix(kEdge, kRivet, 0.2f));
  Straps(p, at.y, at.h, false);
  // The two bands are painted after the straps so that they cover the straps' ends. The thin dark
  // lines below mark the bands' inner edges.
  p.FillRect(at.x, at.y, at.w, 16, Gold(0.2f));
  p.FillRect(at.x, at.y + 134, at.w, 16, Gold(0.8f));
  p.FillRect(at.x, at.y + 14, at.w, 2, kEdge);
  p.FillRect(at.x, at.y + 134, at.w, 2, kEdge);
  // The rivets sit on the middle of the straps: 34 + 12 = 46 and 222 + 12 = 234.
  for (int x : {46, 234})
    for (int y : {32, 75, 118})
      p.Disc(static_cast<float>(at.x + x), static_cast<float>(at.y + y), 4, kRivet);
  // The lock plate and its keyhole.
  p.FillRect(at.x + 110, at.y + 8, 60, 80, kEdge);
  p.VerticalGradient(at.x + 113, at.y + 11, 54, 74, Gold(0.0f), Gold(1.0f));
  // The round hole and the 8 px slot below it share the middle line x 140.
  p.Disc(static_cast<float>(at.x + 140), static_cast<float>(at.y + 40), 9, kEdge);
  p.FillRect(at.x + 136, at.y + 40, 8, 26, kEdge);
}

// The chest's outline in white: the tap's and the landing's flash over it.
void DrawFlash(Picture& p) {
  const Place& at = kCells[kFlash];
  const Rgba white{255, 255, 255, 255};
  Shape(
      p, at.x, at.y, at.w, 90, [](float x, float y) { return InLid(x, y, 0); },
      [&](float) { return white; });
  // Starts where the 90 px lid ends, so the white shape covers the lid and the body as they stand
  // together.
  p.FillRect(at.x, at.y + 90, at.w, 150, white);
}

void DrawTapSign(Picture& p) {
  const Place& at = kCells[kTapSign];
  std::string ignored;  // the set checks the font before it draws
  const float cx = static_cast<float>(at.x) + at.w / 2.0f,
              cy = static_cast<float>(at.y) + at.h / 2.0f;
  // Eight dark copies shifted by 3 px around the middle form the outline. The middle itself is
  // skipped, as the bright text is drawn there last.
  for (int dx = -3; dx <= 3; dx += 3)
    for (int dy = -3; dy <= 3; dy += 3)
      if (dx || dy)
        p.Text("TAP!", 56, cx + static_cast<float>(dx), cy + static_cast<float>(dy), kEdge,
               &ignored);
  p.Text("TAP!", 56, cx, cy, Rgba{255, 226, 90, 255}, &ignored);
}

void DrawSmallCells(Picture& p) {
  const Place& shadow = kCells[kShadow];
  Shape(
      p, shadow.x, shadow.y, shadow.w, shadow.h,
      [](float x, float y) {
        // An ellipse that fills the 160 by 40 cell, centred at (80, 20).
        const float ex = (x - 80) / 80, ey = (y - 20) / 20;
        return ex * ex + ey * ey <= 1.0f;
      },
      [](float) {
        return Rgba{0, 0, 0, 140};
      });
  const Place& white = kCells[kWhite];
  p.FillRect(white.x, white.y, white.w, white.h, Rgba{255, 255, 255, 255});
  DrawSparkle(p, kCells[kStarCell], Rgba{255, 250, 200, 255});
  // Fades from alpha 210 at the centre to 0 at the rim. The lower bound keeps the alpha from going
  // negative where r exceeds 1, which would not fit the unsigned byte.
  Radiate(p, kCells[kPuffCell], [](float r, float) {
    return Rgba{240, 232, 215, static_cast<std::uint8_t>(210 * std::max(0.0f, 1.0f - r))};
  });
}

void DrawLights(Picture& p) {
  DrawGlow(p, kCells[kGlow], Rgba{255, 214, 110, 255});
  DrawRays(p, kCells[kRays], 12, 0.7f, Rgba{255, 244, 190, 255});
  DrawRing(p, kCells[kRingCell], 0.88f, 0.09f, Rgba{255, 240, 170, 255});
}

// The order of these calls is free as long as the cell rectangles stay apart; the order of layers
// matters inside a cell.
Picture Sheet() {
  Picture p(kSheetW, kSheetH);
  DrawLid(p);
  DrawBody(p);
  DrawFlash(p);
  DrawTapSign(p);
  DrawSmallCells(p);
  DrawLights(p);
  return p;
}

using Key = AnimKey;
using Keys = AnimKeys;

// The ground, the chest at rest and its glow behind, from `frame` on.
void AtRest(Keys& k, int frame) {
  k.push_back({kBoxShadow,
               frame,
               {{"x", 0},
                {"y", -112},
                {"scaleX", 2},
                {"scaleY", 1.1f},
                {"alpha", 0.55f},
                {"cell", kShadow}}});
  // This part stands at ground level and carries the chest, so scaling it squashes the chest
  // towards the ground, while scaling the chest part works around the chest's middle.
  k.push_back({kBoxBottom, frame, {{"x", 0}, {"y", -110}, {"scaleX", 1}, {"scaleY", 1}}});
  k.push_back({kBoxChest,
               frame,
               {{"x", 0}, {"y", kChestH / 2}, {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}}});
  // Measured from the chest's middle, the 150 px body spans -120 to 30 and the 90 px lid, centred
  // at 75, spans 30 to 120, so the two meet at 30 without a gap.
  k.push_back({kBoxBody, frame, {{"x", 0}, {"y", -45}, {"cell", kBody}}});
  k.push_back({kBoxLid, frame, {{"x", 0}, {"y", 75}, {"rotation", 0}, {"cell", kLid}}});
}

// The chest's centre on the screen.
constexpr float kCentreY = -110 + kChestH / 2;

// Eight stars flung from (0, y) to `reach` between the frames, swelling on the way.
void StarBurst(Keys& k, int from, int to, float y, float reach) {
  constexpr BurstStop kSwell[] = {{1.0f / 3, 0.7f, 1.1f, 90}};
  RadialBurst(k, kBoxStar, kStarCell, from, to, y, 50, reach, 0.3f, kSwell);
}

// A sparkle at (x, y) that grows and shrinks between the frames, turning.
void Twinkle(Keys& k, int part, float x, float y, int from, int to) {
  // From 20 to 32 the star is largest at frame 26 and turns 90 degrees in all.
  const int mid = (from + to) / 2;
  // Sets the place and a scale of 0 at frame 0, so the star stays out of sight until its turn.
  k.push_back({part, 0, {{"x", x}, {"y", y}, {"scaleX", 0}, {"scaleY", 0}, {"cell", kStarCell}}});
  k.push_back({part, from, {{"scaleX", 0}, {"scaleY", 0}, {"rotation", 0}}});
  k.push_back({part, mid, {{"scaleX", 1.1f}, {"scaleY", 1.1f}, {"rotation", 45}}});
  k.push_back({part, to, {{"scaleX", 0}, {"scaleY", 0}, {"rotation", 90}}});
}

// A light part (glow, ring) centred at (0, y), scaled alike both ways, from `frame` on.
void Light(Keys& k, int part, int frame, float y, float scale, float alpha) {
  // The glow and the light from the chest's mouth share one cell; other parts passed here get the
  // ring.
  const int cell = part == kBoxGlow || part == kBoxMouth ? kGlow : kRingCell;
  k.push_back({part,
               frame,
               {{"x", 0},
                {"y", y},
                {"scaleX", scale},
                {"scaleY", scale},
                {"alpha", alpha},
                {"cell", static_cast<float>(cell)}}});
}

void Glow(Keys& k, int frame, float scale, float alpha) {
  Light(k, kBoxGlow, frame, kCentreY, scale, alpha);
}

// The chest drops in, squashes on landing with a puff of dust either side, and settles.
Keys StartKeys() {
  // Frame 12 is the landing. The fall, lid, shadow, flash, dust and ring keys all count from it,
  // so moving it means moving them together.
  Keys k;
  AtRest(k, 0);
  const std::pair<int, std::vector<std::pair<const char*, float>>> fall[] = {
      {0, {{"y", 560}, {"scaleX", 0.92f}, {"scaleY", 1.1f}}},
      {5, {{"y", 470}}},
      {9, {{"y", 260}}},
      {12, {{"y", -110}, {"scaleX", 1}, {"scaleY", 1}}},
      {14, {{"scaleX", 1.16f}, {"scaleY", 0.8f}}},
      {18, {{"scaleX", 0.95f}, {"scaleY", 1.07f}}},
      {22, {{"scaleX", 1.03f}, {"scaleY", 0.97f}}},
      {26, {{"scaleX", 1}, {"scaleY", 1}}}};
  // These follow the rest pose and lift the chest to y 560 at frame 0. After it lands at -110 the
  // stretch swings to 1.16 by 0.8 and back in ever smaller steps.
  for (const auto& [frame, values] : fall) k.push_back({kBoxBottom, frame, values});
  // Repeats the rest pose at the landing, so that the hop runs from frame 12 to 15 instead of
  // creeping up from frame 0.
  k.push_back({kBoxLid, 12, {{"y", 75}, {"rotation", 0}}});
  k.push_back({kBoxLid, 15, {{"y", 92}, {"rotation", -3}}});
  k.push_back({kBoxLid, 20, {{"y", 75}, {"rotation", 0}}});
  // Small and faint while the chest is high, full when it lands.
  k.push_back({kBoxShadow, 0, {{"scaleX", 0.5f}, {"scaleY", 0.3f}, {"alpha", 0.15f}}});
  k.push_back({kBoxShadow, 12, {{"scaleX", 2}, {"scaleY", 1.1f}, {"alpha", 0.55f}}});
  k.push_back({kBoxShadow, 14, {{"scaleX", 2.2f}}});
  k.push_back({kBoxShadow, 20, {{"scaleX", 2}}});
  k.push_back({kBoxFlash, 0, {{"alpha", 0}, {"cell", kFlash}}});
  // Holds the flash dark up to the landing; without this key it would brighten during the whole
  // fall.
  k.push_back({kBoxFlash, 12, {{"alpha", 0}}});
  k.push_back({kBoxFlash, 13, {{"alpha", 0.8f}}});
  k.push_back({kBoxFlash, 21, {{"alpha", 0}}});
  Glow(k, 0, 0.4f, 0);
  Glow(k, 14, 0.4f, 0);
  Glow(k, 24, 2.2f, 0.9f);
  // Ends on the scale and alpha with which the waiting loop begins, so the glow does not jump
  // between the two animations.
  Glow(k, 44, 1.9f, 0.6f);
  for (int n = 0; n < 4; ++n) {
    // Even puffs go left and odd ones right; the first pair travels to 150 and the second to 215.
    // Puff 2 thus moves from x -50 to -215.
    const float side = n % 2 ? 1.0f : -1.0f, far = n < 2 ? 150.0f : 215.0f;
    const int part = kBoxPuff + n;
    k.push_back({part, 0, {{"hide", 1}, {"cell", kPuffCell}}});
    k.push_back({part,
                 12,
                 {{"hide", 0},
                  {"x", side * 50},
                  {"y", -100},
                  {"scaleX", 0.6f},
                  {"scaleY", 0.6f},
                  {"alpha", 0.85f}}});
    k.push_back({part,
                 26,
                 {{"x", side * far},
                  {"y", n < 2 ? -80.0f : -95.0f},
                  {"scaleX", 1.7f},
                  {"scaleY", 1.7f},
                  {"alpha", 0}}});
    // Hidden one frame after its alpha has reached 0, so the cut cannot be seen.
    k.push_back({part, 27, {{"hide", 1}}});
  }
  k.push_back({kBoxRing, 0, {{"hide", 1}, {"cell", kRingCell}}});
  // The height is about a third of the width, which makes the ring look as if it lies on the
  // ground.
  k.push_back(
      {kBoxRing,
       12,
       {{"hide", 0}, {"x", 0}, {"y", -105}, {"scaleX", 1}, {"scaleY", 0.35f}, {"alpha", 0.9f}}});
  k.push_back({kBoxRing, 26, {{"scaleX", 4}, {"scaleY", 1.2f}, {"alpha", 0}}});
  k.push_back({kBoxRing, 27, {{"hide", 1}}});
  // The four sparkles start four frames apart, at 20, 24, 28 and 32. The last one ends at frame
  // 44, the final frame of the 45.
  const float corners[][2] = {{-150, 130}, {150, 115}, {-175, -45}, {165, -65}};
  for (int n = 0; n < 4; ++n)
    Twinkle(k, kBoxStar + n, corners[n][0], corners[n][1], 20 + 4 * n, 32 + 4 * n);
  return k;
}

// The chest breathes and its lid rattles now and then; rings ripple out from it and the "TAP!"
// sign above it bobs.
Keys LoopKeys() {
  // The animation has 40 frames, and the moving values return at frame 39 to those of frame 0 or
  // are invisible there, so that the repeat shows no jump.
  Keys k;
  AtRest(k, 0);
  k.push_back({kBoxChest, 20, {{"scaleX", 1.025f}, {"scaleY", 1.025f}}});
  k.push_back({kBoxChest, 39, {{"scaleX", 1}, {"scaleY", 1}}});
  // The first key holds the lid at rest until frame 26, and the last brings it back down at 36,
  // before the loop closes.
  const std::pair<int, std::vector<std::pair<const char*, float>>> rattle[] = {
      {26, {{"y", 75}, {"rotation", 0}}},
      {29, {{"y", 84}, {"rotation", -3}}},
      {32, {{"y", 75}, {"rotation", 2}}},
      {34, {{"y", 79}, {"rotation", 0}}},
      {36, {{"y", 75}}}};
  for (const auto& [frame, values] : rattle) k.push_back({kBoxLid, frame, values});
  Glow(k, 0, 1.9f, 0.6f);
  Glow(k, 20, 2.2f, 0.9f);
  Glow(k, 39, 1.9f, 0.6f);
  Light(k, kBoxRing, 0, kCentreY, 1.1f, 0.8f);
  // The ring has faded out by the time its size springs back to the start.
  Light(k, kBoxRing, 39, kCentreY, 2.9f, 0);
  // A second ring half a loop behind.
  Light(k, kBoxRing2, 0, kCentreY, 2.0f, 0.4f);
  // Starts at scale 2.0 and alpha 0.4, the middle of the first ring's way from 1.1 to 2.9 and from
  // 0.8 to 0. It springs back between frames 19 and 20 while invisible and ends at the values it
  // began with.
  Light(k, kBoxRing2, 19, kCentreY, 2.9f, 0);
  Light(k, kBoxRing2, 20, kCentreY, 1.1f, 0.8f);
  Light(k, kBoxRing2, 39, kCentreY, 2.0f, 0.4f);
  const std::pair<int, std::vector<std::pair<const char*, float>>> bob[] = {
      {0, {{"x", 0}, {"y", 200}, {"scaleX", 1}, {"scaleY", 1}, {"cell", kTapSign}}},
      {6, {{"y", 214}, {"scaleX", 1.08f}, {"scaleY", 1.08f}}},
      {12, {{"y", 200}, {"scaleX", 1}, {"scaleY", 1}}},
      {18, {{"y", 210}, {"scaleX", 1.04f}, {"scaleY", 1.04f}}},
      {24, {{"y", 200}, {"scaleX", 1}, {"scaleY", 1}}}};
  for (const auto& [frame, values] : bob) k.push_back({kBoxTap, frame, values});
  Twinkle(k, kBoxStar, -130, 110, 0, 16);
  Twinkle(k, kBoxStar + 1, 140, -50, 20, 36);
  return k;
}

// The tap reaction: a larger chest over the waiting one jumps, wobbles and flashes, a ring and
// stars burst from it. It never shrinks below what covers the waiting chest.
Keys TouchKeys() {
  Keys k;
  AtRest(k, 0);
  // The scale stays between 1.16 and 1.26 while the tilt shrinks from 5 degrees to 0. The last key
  // falls on frame 15, the final one of 16.
  const std::pair<int, std::vector<std::pair<const char*, float>>> jolt[] = {
      {0, {{"scaleX", 1.16f}, {"scaleY", 1.16f}, {"rotation", 0}}},
      {2, {{"scaleX", 1.26f}, {"scaleY", 1.26f}, {"rotation", -5}}},
      {5, {{"scaleX", 1.22f}, {"scaleY", 1.22f}, {"rotation", 4}}},
      {8, {{"scaleX", 1.2f}, {"scaleY", 1.2f}, {"rotation", -3}}},
      {11, {{"scaleX", 1.18f}, {"scaleY", 1.18f}, {"rotation", 2}}},
      {15, {{"scaleX", 1.16f}, {"scaleY", 1.16f}, {"rotation", 0}}}};
  for (const auto& [frame, values] : jolt) k.push_back({kBoxChest, frame, values});
  k.push_back({kBoxLid, 2, {{"y", 92}, {"rotation", -4}}});
  k.push_back({kBoxLid, 6, {{"y", 75}, {"rotation", 0}}});
  k.push_back({kBoxFlash, 0, {{"alpha", 0.9f}, {"cell", kFlash}}});
  k.push_back({kBoxFlash, 9, {{"alpha", 0}}});
  Glow(k, 0, 1.6f, 0.9f);
  // The glow and the ring have both faded out by frame 14, so no light is cut off when the
  // animation ends.
  Glow(k, 14, 3.2f, 0);
  Light(k, kBoxRing, 0, kCentreY, 1, 1);
  Light(k, kBoxRing, 14, kCentreY, 3.6f, 0);
  StarBurst(k, 0, 15, kCentreY, 250);
  return k;
}

// The chest shakes harder and harder, its lid flies off and light bursts out of it until white
// fills the screen.
Keys OpenKeys() {
  Keys k;
  AtRest(k, 0);
  // The scale grows by 0.02 every two frames up to 1.12 at frame 12, where the lid bursts off, and
  // is back at 1 by frame 16.
  const std::pair<int, std::vector<std::pair<const char*, float>>> shake[] = {
      {2, {{"rotation", -4}, {"scaleX", 1.02f}, {"scaleY", 1.02f}}},
      {4, {{"rotation", 4}, {"scaleX", 1.04f}, {"scaleY", 1.04f}}},
      {6, {{"rotation", -5}, {"scaleX", 1.06f}, {"scaleY", 1.06f}}},
      {8, {{"rotation", 5}, {"scaleX", 1.08f}, {"scaleY", 1.08f}}},
      {10, {{"rotation", -3}, {"scaleX", 1.1f}, {"scaleY", 1.1f}}},
      {12, {{"rotation", 0}, {"scaleX", 1.12f}, {"scaleY", 1.12f}}},
      {16, {{"scaleX", 1}, {"scaleY", 1}}}};
  for (const auto& [frame, values] : shake) k.push_back({kBoxChest, frame, values});
  k.push_back({kBoxLid, 12, {{"x", 0}, {"y", 75}, {"rotation", 0}, {"alpha", 1}}});
  k.push_back({kBoxLid, 16, {{"x", -20}, {"y", 200}, {"rotation", -20}}});
  // Giving alpha 1 again keeps the lid solid until this frame; the fade takes just the last eight.
  k.push_back({kBoxLid, 24, {{"x", -70}, {"y", 330}, {"rotation", -40}, {"alpha", 1}}});
  k.push_back({kBoxLid, 32, {{"x", -100}, {"y", 400}, {"rotation", -55}, {"alpha", 0}}});
  k.push_back({kBoxFlash, 0, {{"alpha", 0}, {"cell", kFlash}}});
  k.push_back({kBoxFlash, 10, {{"alpha", 0.35f}}});
  k.push_back({kBoxFlash, 12, {{"alpha", 0.95f}}});
  k.push_back({kBoxFlash, 20, {{"alpha", 0.2f}}});
  // Begins with the scale and alpha the waiting loop ends on.
  Glow(k, 0, 1.9f, 0.6f);
  Glow(k, 12, 2.4f, 1);
  Glow(k, 53, 3.0f, 1);
  // 30 above the chest's middle is the seam between body and lid, so the light comes out of the
  // opening.
  constexpr float mouth = kCentreY + 30;
  k.push_back({kBoxMouth, 0, {{"hide", 1}, {"cell", kGlow}}});
  // Appears at frame 12 together with the first lid movement, the ring, the stars and the opening
  // sound.
  k.push_back(
      {kBoxMouth, 12, {{"hide", 0}, {"x", 0}, {"y", mouth}, {"scaleX", 0.3f}, {"scaleY", 0.3f}}});
  k.push_back({kBoxMouth, 20, {{"scaleX", 2}, {"scaleY", 2}}});
  k.push_back({kBoxMouth, 34, {{"scaleX", 4.5f}, {"scaleY", 4.5f}}});
  // The light keeps growing to the last frame, 53, behind the white that begins at 28.
  k.push_back({kBoxMouth, 53, {{"scaleX", 5}, {"scaleY", 5}}});
  RaysFrom(k, kBoxRays, kRays, 12, mouth + 20);
  k.push_back({kBoxRays, 16, {{"scaleX", 1.8f}, {"scaleY", 1.8f}, {"alpha", 1}}});
  k.push_back({kBoxRays, 40, {{"scaleX", 3.4f}, {"scaleY", 3.4f}, {"rotation", 50}}});
  k.push_back({kBoxRays, 53, {{"scaleX", 3.8f}, {"scaleY", 3.8f}, {"rotation", 65}}});
  RingBurst(k, kBoxRing, kRingCell, 12, 28, mouth, 6.5f);
  StarBurst(k, 12, 40, mouth, 360);
  WhiteOut(k, kBoxWhite, kWhite, 28, 44);
  return k;
}

std::string Animation(const std::string& name, int frames, Keys keys,
                      const std::vector<AnimSound>& sounds) {
  // The rows follow the order of the part indexes used in the keys, and the number is the parent's
  // row. Row 4 is "bottom", which carries the chest in row 5, and that carries the body, lid and
  // flash, so a squash or a shake moves them together.
  static const std::pair<const char*, int> tree[kBoxPartCount] = {
      {"root", -1}, {"shadow", 0}, {"glow", 0},  {"rays", 0},  {"bottom", 0}, {"chest", 4},
      {"body", 5},  {"lid", 5},    {"flash", 5}, {"mouth", 0}, {"ring", 0},   {"ring2", 0},
      {"puff1", 0}, {"puff2", 0},  {"puff3", 0}, {"puff4", 0}, {"star1", 0},  {"star2", 0},
      {"star3", 0}, {"star4", 0},  {"star5", 0}, {"star6", 0}, {"star7", 0},  {"star8", 0},
      {"tap", 0},   {"white", 0}};
  std::vector<AnimPart> parts;
  for (int i = 0; i < kBoxPartCount; ++i) {
    // Marks the parts that stand for light: glows, rays, rings, flash and the eight stars. The
    // chest, shadow, dust, sign and white are left unmarked.
    const bool lit = i == kBoxGlow || i == kBoxRays || i == kBoxFlash || i == kBoxMouth ||
                     i == kBoxRing || i == kBoxRing2 || (i >= kBoxStar && i < kBoxStar + 8);
    parts.push_back({tree[i].first, tree[i].second, lit});
  }
  return KeyedAnimationText(kSheet, kSheetH, kCells, parts, name, frames, std::move(keys), sounds);
}

}  // namespace

// The frame counts are one more than the last key's frame: 44, 39, 15 and 53. The tap sound starts
// with the first frame, the opening sound at frame 12, when the lid comes off.
std::vector<std::pair<std::string, std::string>> BoxDrawBundle() {
  return {{"prefab/lumentown_1_start.json", Animation(kBoxAnimations[0], 45, StartKeys(), {})},
          {"prefab/lumentown_2_roop.json", Animation(kBoxAnimations[1], 40, LoopKeys(), {})},
          {"prefab/lumentown_3_touch.json",
           Animation(kBoxAnimations[2], 16, TouchKeys(), {{0, kBoxTapSound}})},
          {"prefab/lumentown_4_open.json",
           Animation(kBoxAnimations[3], 54, OpenKeys(), {{12, kBoxOpenSound}})},
          {std::string(kSheet) + ".png", Sheet().EncodePng()}};
}

}  // namespace artset
