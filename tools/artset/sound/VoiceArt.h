#pragma once

// The heroines' voice sets: for every voiced line of the sample world's line file, a short
// generated sound (Ogg Vorbis, as the sound layer plays it) in the voice pack of its heroine
// and set, at the server path the client fetches it from.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace artset {

struct VoiceSet {
  // Below files/android/: "chara_voice1/chara_voice1_<heroine:04>" (no extension), the match
  // sets "chara_voice2/chara_voice2_<heroine:04>" and
  // "chara_voice3/chara_voice3_<heroine:04>_<costume:02>".
  std::string path;
  // The packed layout of the sound packs, one "<voice:04>" entry per voice.
  std::string bytes;
};

// The sets of "lines/chara_serif_data.json" (none without the file). A voice that names a set
// other than 1 (the only one the sample heroines speak from) or no heroine fails the run.
std::optional<std::vector<VoiceSet>> DrawVoiceSets(const std::filesystem::path& world,
                                                   std::string* error);

// The voice sets every match loads for its players (sets 1 and 2 of each heroine, set 3 of each
// heroine in each costume she wears) and its commentators (sets 1 and 2), for each look
// (heroine, costume) given: one murmur each, "0001" in sets 1 and 2 and "6001" in set 3; set 1
// also holds the voices screens play by number (the training result's director). The line
// sets hold those too for a heroine with lines.
std::optional<std::vector<VoiceSet>> DrawMatchVoiceSets(
    const std::vector<std::pair<int32_t, int32_t>>& looks, std::string* error);

// A half-second murmur in the heroine's own pitch, different per voice; empty when the encoder
// refuses (reported in `error`).
std::string VoiceSound(int32_t chara_id, int32_t voice_id, std::string* error);

}  // namespace artset
