#include "tools/artset/sound/SoundEffectArt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <utility>

#include "tools/artset/sound/SoundPack.h"

namespace artset {

namespace {

constexpr int kRate = 22050;
constexpr float kSeconds = 0.25f;

// The effect numbers the scenes load and play: the system's buttons and pop-ups, the
// character hub's growth sounds, the lists' and results', the board's, and the match's.
constexpr std::pair<int32_t, int32_t> kEffectRanges[] = {
    {1, 5},       {7, 9},       {21, 37},     {44, 45},     {50, 50},
    {65, 67},     {69, 69},     {72, 72},     {80, 92},     {100, 117},
    {119, 119},   {5001, 5003}, {5010, 5010}, {5017, 5017}, {5026, 5026},
    {5035, 5035}, {5039, 5039}, {5046, 5047}, {5072, 5073}, {5075, 5076}};

// A falling or rising chirp under a quick decay, its pitch and direction from the number, so
// that effects heard together stay apart.
std::vector<float> Blip(int32_t number) {
  const int samples = static_cast<int>(kRate * kSeconds);
  const float start = 440.0f + static_cast<float>(number % 12) * 70.0f;
  const float sweep = number % 2 == 0 ? 1.5f : 0.6f;
  std::vector<float> out(static_cast<size_t>(samples));
  float phase = 0.0f;
  for (int i = 0; i < samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    const float pitch = start * (1.0f + (sweep - 1.0f) * t);
    phase += 2.0f * std::numbers::pi_v<float> * pitch / static_cast<float>(kRate);
    const float envelope = std::min(1.0f, t * 40.0f) * std::exp(-5.0f * t);
    out[static_cast<size_t>(i)] =
        0.4f * envelope * (std::sin(phase) + 0.3f * std::sin(2.0f * phase));
  }
  return out;
}

std::string Name(int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "se_%04d", number);
  return text;
}

}  // namespace

const std::vector<std::string>& SoundEffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& [first, last] : kEffectRanges)
      for (int32_t number = first; number <= last; ++number) list.push_back(Name(number));
    return list;
  }();
  return names;
}

std::string DrawSoundEffectPack(std::string* error) {
  std::vector<std::pair<std::string, std::string>> sounds;
  for (const auto& [first, last] : kEffectRanges)
    for (int32_t number = first; number <= last; ++number) {
      std::string sound = EncodeOgg(Blip(number), kRate, number, error);
      if (sound.empty()) return {};
      sounds.emplace_back(Name(number), std::move(sound));
    }
  return PackSounds(sounds);
}

}  // namespace artset
