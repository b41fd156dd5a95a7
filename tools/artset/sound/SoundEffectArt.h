#pragma once

// The sound effects: every effect the client's scenes load ("se_<no:04>"), a short generated
// blip each (Ogg Vorbis), in one effect pack that the install fetches and the file cache splits
// into "se/<name>.ogg", where the audio manager loads effects from.

#include <string>
#include <vector>

namespace artset {

// Below files/android/ and in the install list. Not an effect's name: the pack's mark file
// ("se/se_pack.ogg") lies beside the effects.
inline constexpr const char* kSoundEffectPack = "se/se_pack";

// The effect names, ascending.
const std::vector<std::string>& SoundEffectNames();

// The pack of every effect; empty when the encoder refuses (reported in `error`).
std::string DrawSoundEffectPack(std::string* error);

}  // namespace artset
