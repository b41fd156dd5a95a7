#include "tools/artset/sound/MusicArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <utility>

#include "tools/artset/sound/SoundPack.h"

namespace artset {

namespace {

constexpr int kRate = 22050;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 4;

// A track: its number, tempo, the root of its key (semitones above A3) and whether it is minor.
struct Track {
  int32_t number;
  float bpm;
  int root;
  bool minor;
};

// The scenes' table and the tracks scenes ask for themselves: home and lists, league select,
// shop, half time and results, the scout's production, training, the character screens, the
// team edit and rankings, the box scout.
constexpr Track kTracks[] = {{1, 112, 3, false}, {2, 132, 5, false}, {3, 100, 8, false},
                             {6, 120, 0, true},  {8, 140, 7, false}, {12, 124, 10, false},
                             {15, 92, 2, false}, {21, 116, 5, true}, {31, 136, 0, false}};

float Frequency(int semitones_above_a3) {
  return 220.0f * std::pow(2.0f, static_cast<float>(semitones_above_a3) / 12.0f);
}

// Four bars that loop: a plucked melody over the bass of a four-chord turn, the chord of each
// bar from the key's degrees, the melody walking its chord.
std::vector<float> Loop(const Track& track) {
  constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
  constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
  constexpr std::array<int, kBars> kChords = {0, 5, 3, 4};  // I vi IV V
  constexpr std::array<int, 8> kWalk = {0, 2, 4, 2, 7, 4, 2, 4};
  const auto& scale = track.minor ? kMinor : kMajor;
  auto degree = [&](int step) {
    return track.root + 12 * (step / 7) + scale[static_cast<size_t>(step % 7)];
  };
  const float beat = 60.0f / track.bpm;
  const int total = static_cast<int>(beat * kBeatsPerBar * kBars * kRate);
  const float two_pi = 2.0f * std::numbers::pi_v<float>;
  std::vector<float> out(static_cast<size_t>(total), 0.0f);
  for (int bar = 0; bar < kBars; ++bar) {
    const int chord = kChords[static_cast<size_t>(bar)];
    // The bass: the chord's root an octave down, one note a beat.
    for (int b = 0; b < kBeatsPerBar; ++b) {
      const float f = Frequency(degree(chord) - 12);
      const int start = static_cast<int>((bar * kBeatsPerBar + b) * beat * kRate);
      const int length = static_cast<int>(beat * kRate);
      for (int i = 0; i < length && start + i < total; ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[static_cast<size_t>(start + i)] +=
            0.22f * std::exp(-3.0f * t) * std::sin(two_pi * f * t);
      }
    }
    // The melody: eighth notes over the chord.
    for (int n = 0; n < 2 * kBeatsPerBar; ++n) {
      const float f = Frequency(degree(chord + kWalk[static_cast<size_t>(n)]) + 12);
      const int start = static_cast<int>((bar * kBeatsPerBar + n * 0.5f) * beat * kRate);
      const int length = static_cast<int>(0.5f * beat * kRate);
      for (int i = 0; i < length && start + i < total; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-6.0f * t);
        out[static_cast<size_t>(start + i)] +=
            0.18f * envelope * (std::sin(two_pi * f * t) + 0.25f * std::sin(2 * two_pi * f * t));
      }
    }
  }
  return out;
}

std::string Name(int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "bgm_%04d", number);
  return text;
}

}  // namespace

const std::vector<std::string>& MusicNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const Track& track : kTracks) list.push_back(Name(track.number));
    return list;
  }();
  return names;
}

std::string DrawMusicPack(std::string* error) {
  std::vector<std::pair<std::string, std::string>> sounds;
  for (const Track& track : kTracks) {
    std::string sound = EncodeOgg(Loop(track), kRate, 1000 + track.number, error);
    if (sound.empty()) return {};
    sounds.emplace_back(Name(track.number), std::move(sound));
  }
  return PackSounds(sounds);
}

}  // namespace artset
