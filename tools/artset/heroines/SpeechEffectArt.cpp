// The speech band: a rounded plate shaded in the side's colour with a white rim, a sheen on its
// upper half, a few streaks across it and a small tail up to the speaker's picture; above it
// the shine the animation sweeps over the band.
#include "tools/artset/heroines/SpeechEffectArt.h"

#include <algorithm>
#include <cmath>

namespace artset {
namespace {

constexpr int kWidth = 360, kHeight = 90;
// The shine's cell, in the rows above the band.
constexpr int kShineW = 48, kShineH = 30;
constexpr const char* kFolder = "League/effect_sptalk_tex/";
// The plate below the tail.
constexpr float kTop = 14.0f, kRadius = 22.0f, kRim = 3.0f;

// How far (x, y) lies outside the plate's rounded rectangle; negative inside.
float OutsidePlate(float x, float y) {
  const float cx = kWidth / 2.0f, cy = (kTop + kHeight) / 2.0f;
  const float hw = kWidth / 2.0f - 1.0f - kRadius, hh = (kHeight - kTop) / 2.0f - 1.0f - kRadius;
  const float dx = std::max(std::fabs(x - cx) - hw, 0.0f);
  const float dy = std::max(std::fabs(y - cy) - hh, 0.0f);
  return std::hypot(dx, dy) - kRadius;
}

// The tail: a triangle from the plate's top edge up to a point above its centre.
bool InTail(float x, float y) {
  const float tip_y = 1.0f, half = 16.0f * (y - tip_y) / (kTop + 2.0f - tip_y);
  return y >= tip_y && y <= kTop + 2.0f && std::fabs(x - kWidth / 2.0f) <= half;
}

// A soft white streak leaning right, brightest along its middle.
void Shine(Picture& p) {
  for (int y = 0; y < kShineH; ++y) {
    for (int x = 0; x < kShineW; ++x) {
      const float lean = (static_cast<float>(kShineH - y) - kShineH / 2.0f) * 0.5f;
      const float d = std::fabs(x + 0.5f - kShineW / 2.0f - lean) / (kShineW / 2.0f);
      const float a = std::clamp(1.0f - d * d * 1.6f, 0.0f, 1.0f);
      if (a > 0.0f) p.Blend(x, y, Rgba{255, 255, 255, static_cast<std::uint8_t>(a * 200.0f)});
    }
  }
}

// The band in the lower rows, `top` rows down (texels count from the bottom, so the band is
// the cell at y 0).
Picture SpeechBand(float hue) {
  constexpr int top = kShineH;
  Picture p(kWidth, kHeight + top);
  Shine(p);
  const Rgba light = FromHsv(hue, 0.45f, 1.0f), deep = FromHsv(hue, 0.85f, 0.72f);
  const Rgba rim{255, 255, 255, 255};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float outside = OutsidePlate(px, py);
      const bool tail = InTail(px, py);
      if (outside > 0.5f && !tail) continue;
      const float cover = tail ? 1.0f : std::clamp(0.5f - outside, 0.0f, 1.0f);
      const float t = std::clamp((py - kTop) / (kHeight - kTop), 0.0f, 1.0f);
      Rgba color = Mix(light, deep, t);
      // Streaks leaning right, fainter towards the ends.
      const float lane = std::fmod(px + py * 0.6f, 46.0f);
      if (lane < 5.0f) color = Mix(color, rim, 0.18f);
      // The sheen of the upper half.
      if (t < 0.42f) color = Mix(color, rim, 0.25f * (1.0f - t / 0.42f));
      if (!tail && outside > -kRim) color = rim;
      color.a = static_cast<std::uint8_t>(cover * 235.0f);
      p.Blend(x, y + top, color);
    }
  }
  return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> ShippedSpeechEffectPictures() {
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back(std::string(kFolder) + "effect_sptalk_blue", SpeechBand(212.0f));
  pictures.emplace_back(std::string(kFolder) + "effect_sptalk_pink", SpeechBand(330.0f));
  return pictures;
}

std::vector<std::pair<std::string, std::string>> ShippedSpeechEffectFiles() {
  // 45 frames a pass: the band breathes once; the shine runs from the left end of the plate
  // to its right end over the first two thirds, fading in and out, then waits.
  const std::string data =
      "{\n\"fps\": 30,\n\"textures\": [\"effect_sptalk_pink\"],\n\"cells\": [\n"
      "{\"name\": \"band\", \"texture\": 0, \"x\": 0, \"y\": 0, \"w\": " +
      std::to_string(kWidth) + ", \"h\": " + std::to_string(kHeight) +
      "},\n"
      "{\"name\": \"shine\", \"texture\": 0, \"x\": 0, \"y\": " +
      std::to_string(kHeight) + ", \"w\": " + std::to_string(kShineW) +
      ", \"h\": " + std::to_string(kShineH) +
      "}\n],\n"
      "\"parts\": [{\"name\": \"root\", \"parent\": -1}, {\"name\": \"band\", \"parent\": 0, "
      "\"blend\": \"MIX\"}, {\"name\": \"shine\", \"parent\": 1, \"blend\": \"ADD\"}],\n"
      "\"animations\": [{\"name\": \"effect_sptalk\", \"frames\": 45, \"keys\": [\n"
      "{\"part\": 1, \"frame\": 0, \"cell\": 0, \"x\": 0, \"y\": 0, \"scaleX\": 1, "
      "\"scaleY\": 1},\n"
      "{\"part\": 1, \"frame\": 22, \"scaleX\": 1.03, \"scaleY\": 1.06},\n"
      "{\"part\": 1, \"frame\": 44, \"scaleX\": 1, \"scaleY\": 1},\n"
      "{\"part\": 2, \"frame\": 0, \"cell\": 1, \"x\": -140, \"y\": -6, \"scaleY\": 2, "
      "\"alpha\": 0},\n"
      "{\"part\": 2, \"frame\": 6, \"x\": -100, \"alpha\": 1},\n"
      "{\"part\": 2, \"frame\": 24, \"x\": 100, \"alpha\": 1},\n"
      "{\"part\": 2, \"frame\": 30, \"x\": 140, \"alpha\": 0},\n"
      "{\"part\": 2, \"frame\": 44, \"x\": 140, \"alpha\": 0}\n"
      "]}]\n}\n";
  return {{std::string(kFolder) + "effect_sptalk.json", data}};
}

}  // namespace artset
