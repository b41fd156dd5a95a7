#pragma once

// The music: every track the sample world's screens play ("bgm_<no:04>"), a short generated
// loop each (Ogg Vorbis), in one music pack that the install fetches and the file cache splits
// into "bgm/<name>.ogg", where the audio manager loads music from. The title's track ships with
// the client.

#include <string>
#include <vector>

namespace artset {

// Below files/android/ and in the install list. Not a track's name: the pack's mark file
// ("bgm/bgm_pack.ogg") lies beside the tracks.
inline constexpr const char* kMusicPack = "bgm/bgm_pack";

// The track names, ascending.
const std::vector<std::string>& MusicNames();

// The pack of every track; empty when the encoder refuses (reported in `error`).
std::string DrawMusicPack(std::string* error);

}  // namespace artset
