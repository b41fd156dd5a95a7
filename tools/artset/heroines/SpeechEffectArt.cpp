// The speech band: a rounded plate shaded in the side's colour with a white rim, a sheen on its
// upper half, a few streaks across it and a small tail up to the speaker's picture.
#include "tools/artset/heroines/SpeechEffectArt.h"

#include <algorithm>
#include <cmath>

namespace artset {
namespace {

constexpr int kWidth = 360, kHeight = 90;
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

Picture SpeechBand(float hue) {
  Picture p(kWidth, kHeight);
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
      p.Blend(x, y, color);
    }
  }
  return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> ShippedSpeechEffectPictures() {
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back("League/effect_sptalk_tex/effect_sptalk_blue", SpeechBand(212.0f));
  pictures.emplace_back("League/effect_sptalk_tex/effect_sptalk_pink", SpeechBand(330.0f));
  return pictures;
}

}  // namespace artset
