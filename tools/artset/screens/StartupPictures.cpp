/*
 * Paints the start-up pictures from gradients, rectangles, text and soft-edged round shapes.
 * SoftDisc draws into a picture its caller owns; the other helpers build one and return it.
 * ShippedStartupPictures hands out Picture objects under resource paths, while TitlePackageEntries
 * hands out file contents, a JSON template and PNG bytes, whose sprite names must match each
 * other. StadiumBackground serves both, told apart only by the three colours passed in. Nothing is
 * kept between calls, so their order is free.
 */
#include "tools/artset/screens/StartupPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artset {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

// A soft-edged disc of `color` (edges fade over one pixel).
void SoftDisc(Picture& p, float cx, float cy, float radius, Rgba color) {
  // The box reaches a pixel beyond the radius to catch the faded rim. For the 16 px petal (centre
  // 8, radius 7) it runs to index 16, one past the picture, but cover is zero there and Blend is
  // not reached.
  for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
    for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Distance is taken from the pixel's centre. With radius 22, cover is 1 up to d = 21.5, 0.5
      // at d = 22 and 0 from 22.5 on.
      const float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
      if (cover <= 0) continue;
      Rgba c = color;
      c.a = static_cast<std::uint8_t>(color.a * cover);
      p.Blend(x, y, c);
    }
  }
}

Picture Disc(int size) {
  Picture p(size, size);
  SoftDisc(p, size / 2.0f, size / 2.0f, size / 2.0f - 1, kWhite);
  return p;
}

Picture Ring(int size, float width) {
  Picture p(size, size);
  // The ring lies inside the one-pixel margin. Ring(128, 8) has its outer edge at 63 and its inner
  // edge at 55; taking the smaller of the two edge distances fades both sides, giving 0.5 at d =
  // 55 and at d = 63.
  const float c = size / 2.0f, outer = c - 1;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      const float cover =
          std::clamp(std::min(outer + 0.5f - d, d - (outer - width) + 0.5f), 0.0f, 1.0f);
      if (cover > 0) p.Blend(x, y, Rgba{255, 255, 255, static_cast<std::uint8_t>(255 * cover)});
    }
  return p;
}

// White around a round hole that fills the square: a tinted veil with a circular window.
Picture DiscHole(int size) {
  Picture p(size, size);
  // The same radius as Ring's outer edge at equal size, so a 128 px ring sits exactly on the rim
  // of a 128 px hole.
  const float c = size / 2.0f, radius = c - 1;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float cover =
          std::clamp(radius + 0.5f - std::hypot(x + 0.5f - c, y + 0.5f - c), 0.0f, 1.0f);
      // The inverse of the disc's cover: pixels wholly inside the window are left untouched and
      // the corners become full white.
      if (cover < 1)
        p.Blend(x, y, Rgba{255, 255, 255, static_cast<std::uint8_t>(255 * (1 - cover))});
    }
  return p;
}

// An arrow pointing up, white, so its sprite's colour tints it.
Picture Arrow() {
  Picture p(64, 96);
  for (int y = 0; y < 40; ++y) {
    // Half the head's width, in whole pixels: 0 in the top row, 15 at y = 20 and 29 at y = 39, so
    // the widest row spans x 3 to 60, centred on 32 like the shaft.
    const int half = y * 30 / 40;
    p.FillRect(32 - half, y, half * 2, 1, kWhite);
  }
  p.FillRect(20, 40, 24, 54, kWhite);
  return p;
}

// A stadium at night under floodlights.
Picture StadiumBackground(Rgba sky_top, Rgba sky_bottom, Rgba light) {
  Picture p(569, 320);
  p.VerticalGradient(0, 0, 569, 200, sky_top, sky_bottom);
  p.VerticalGradient(0, 200, 569, 120, Rgba{24, 92, 48, 255}, Rgba{16, 64, 34, 255});
  for (int stripe = 0; stripe < 8; ++stripe)
    p.FillRect(stripe * 72, 200, 36, 120, Rgba{255, 255, 255, 14});
  // The stand goes on after the sky and hides its last 30 rows, ending where the pitch begins.
  p.FillRect(0, 170, 569, 30, Rgba{30, 34, 52, 255});
  // Seats step through three rows: x = 0 lands at y 172, x = 6 at 180, x = 12 at 188, and x = 18
  // is back at 172.
  for (int seat = 0; seat < 569; seat += 6)
    p.FillRect(seat, 172 + (seat / 6) % 3 * 8, 3, 3, Rgba{90, 96, 130, 255});
  for (const float x : {60.0f, 509.0f}) {
    p.FillRect(static_cast<int>(x) - 2, 60, 4, 112, Rgba{50, 54, 70, 255});
    // The wide faint glow comes first so that the bright lamp stays on top. The glow takes only
    // the light's colour and sets its own alpha.
    SoftDisc(p, x, 56, 22, Rgba{light.r, light.g, light.b, 70});
    SoftDisc(p, x, 56, 10, light);
  }
  return p;
}

Picture Logo() {
  Picture p(400, 120);
  p.FillRect(10, 18, 380, 84, Rgba{14, 36, 72, 220});
  p.Frame(10, 18, 380, 84, 4, Rgba{255, 196, 64, 255});
  // What Text writes here is dropped; the plate is returned either way.
  std::string ignored;
  p.Text("PITCHSIDE", 56, 200, 60, kWhite, &ignored);
  return p;
}

// The title heroine's outline, with her trophy.
Picture TitleChara() {
  Picture p(200, 300);
  const Rgba skin{250, 214, 190, 255}, hair{120, 60, 90, 255}, shirt{232, 80, 120, 255};
  // Hair before face: the smaller face disc sits 8 px lower, which leaves 18 px of hair showing
  // above it and 2 px below.
  SoftDisc(p, 100, 70, 44, hair);
  SoftDisc(p, 100, 78, 34, skin);
  p.FillRect(56, 120, 88, 120, shirt);
  p.FillRect(60, 240, 30, 56, Rgba{40, 40, 60, 255});
  p.FillRect(110, 240, 30, 56, Rgba{40, 40, 60, 255});
  return p;
}

Picture Trophy(Rgba metal) {
  Picture p(64, 96);
  SoftDisc(p, 32, 28, 24, metal);
  // The stem starts at 48, inside the cup, whose lower edge is at 52, so no gap shows between
  // them; it ends at 76, where the foot begins.
  p.FillRect(26, 48, 12, 28, metal);
  p.FillRect(14, 76, 36, 14, metal);
  return p;
}

Picture NoImage() {
  Picture p(640, 200, Rgba{80, 86, 100, 255});
  p.Frame(0, 0, 640, 200, 6, Rgba{120, 126, 140, 255});
  std::string ignored;
  p.Text("NO IMAGE", 48, 320, 100, Rgba{200, 204, 214, 255}, &ignored);
  return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> ShippedStartupPictures() {
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back(
      "Texture/Title/title_bg",
      StadiumBackground({10, 20, 52, 255}, {36, 64, 120, 255}, {255, 244, 200, 255}));
  pictures.emplace_back("Texture/Title/title_logo", Logo());
  pictures.emplace_back("Texture/Title/title_chara", TitleChara());
  pictures.emplace_back("Texture/Title/title_trophy", Trophy({240, 196, 60, 255}));
  pictures.emplace_back("Texture/Title/title_trophy_2year", Trophy({200, 220, 240, 255}));
  pictures.emplace_back("Texture/Parts/disc", Disc(64));
  pictures.emplace_back("Texture/Parts/ring", Ring(128, 8));
  pictures.emplace_back("Texture/Parts/disc_hole", DiscHole(128));
  pictures.emplace_back("Texture/Parts/arrow", Arrow());
  pictures.emplace_back("Texture/Common/noimage_640x200", NoImage());
  return pictures;
}

// The name goes into the JSON as it stands, without escaping, so it must hold no quotes,
// backslashes or control characters. It also names the template's own entry.
std::vector<std::pair<std::string, std::string>> TitlePackageEntries(const std::string& name) {
  // A spring evening: warmer sky, blossoms drifting in front, its own copyright line.
  const std::string package = R"({
  "name": ")" + name + R"(",
  "children": [
    {"name": "copyright", "children": [
      {"name": "text", "position": [0, 0, -0.01], "components": [
        {"type": "TextLabel", "text": "(C) Sample Club - spring season", "fontSize": 16,
         "anchor": "MiddleCenter", "alignment": "Center", "color": "#FFE8F0",
         "sortingLayer": "front", "sortingOrder": 40}]}]},
    {"name": "NotUI", "children": [
      {"name": "BackObj", "children": [
        {"name": "spring_bg", "position": [0, 0, 10], "size": [11.38, 6.4], "components": [
          {"type": "SpriteRenderer", "sortingLayer": "background", "sortingOrder": 1},
          {"type": "TitlePackageSprite", "sprite": "title_spring_bg"}]}]},
      {"name": "FowardParticle", "children": [
        {"name": "blossoms", "position": [0, 3.4, 1], "components": [
          {"type": "ParticleSystem", "rate": 6, "lifetime": 8, "speed": [0.3, 0.7],
           "angle": [240, 300], "gravity": [0.05, -0.02], "shape": [11.4, 0.2],
           "startSize": 0.14, "endSize": 0.08, "startColor": "#FFC8DCFF",
           "endColor": "#FFC8DC00", "maxParticles": 80, "seed": 7, "prewarm": true,
           "local": true},
          {"type": "ParticleSystemRenderer", "sortingLayer": "front", "sortingOrder": 5}],
         "children": [
          {"name": "objMaterial", "children": [
            {"name": "shaderName", "children": [{"name": "Sprites/Default"}]}]},
          {"name": "particleTexture", "components": [
            {"type": "SpriteRenderer", "sortingLayer": "background"},
            {"type": "TitlePackageSprite", "sprite": "petal"}]}]}]}]}
  ]
}
)";
  // White, so that the pink comes from the particle system's start and end colours.
  Picture petal(16, 16);
  SoftDisc(petal, 8, 8, 7, kWhite);
  // The PNG names without their extension are the template's "sprite" values; rename both
  // together. The 569 x 320 background fills its 11.38 x 6.4 object at 50 pixels per unit.
  return {{name + ".json", package},
          {"title_spring_bg.png",
           StadiumBackground({92, 48, 96, 255}, {236, 140, 150, 255}, {255, 236, 220, 255})
               .EncodePng()},
          {"petal.png", petal.EncodePng()}};
}

Picture NoticeBanner(int number) {
  Picture p(640, 200);
  const Rgba colours[] = {{232, 80, 120, 255}, {64, 140, 220, 255}, {80, 180, 110, 255}};
  // Numbers count from 1 and the colours repeat after three: 1 and 4 are both pink. The number
  // must not be below 1, since 0 would give index -1.
  const Rgba base = colours[(number - 1) % 3];
  p.VerticalGradient(0, 0, 640, 200, base, Mix(base, Rgba{0, 0, 0, 255}, 0.4f));
  std::string ignored;
  p.Text("NOTICE " + std::to_string(number), 64, 320, 100, kWhite, &ignored);
  return p;
}

}  // namespace artset
