#pragma once

// The heroines' voice sets: for every voiced line of the sample world's line file, a short
// generated sound (Ogg Vorbis, as the sound layer plays it) in the voice pack of its heroine
// and set, at the server path the client fetches it from.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace artset {

struct VoiceSet {
  // Below files/android/: "chara_voice1/chara_voice1_<heroine:04>" (no extension).
  std::string path;
  // The packed layout of the sound packs, one "<voice:04>" entry per voice.
  std::string bytes;
};

// The sets of "lines/chara_serif_data.json" (none without the file). A voice that names a set
// other than 1 (the only one the sample heroines speak from) or no heroine fails the run.
std::optional<std::vector<VoiceSet>> DrawVoiceSets(const std::filesystem::path& world,
                                                   std::string* error);

// A half-second murmur in the heroine's own pitch, different per voice; empty when the encoder
// refuses (reported in `error`).
std::string VoiceSound(int32_t chara_id, int32_t voice_id, std::string* error);

}  // namespace artset
