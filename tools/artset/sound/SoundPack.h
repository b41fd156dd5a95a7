#pragma once

// Generated sounds as the client plays them: mono samples encoded as Ogg Vorbis, and the packed
// layout of the sound packs the file cache splits into single ".ogg" files.

#include <string>
#include <utility>
#include <vector>

namespace artset {

// The samples (-1..1, mono at `rate` Hz) as an Ogg Vorbis stream; `serial` fixes the stream's
// number so the same sound gives the same bytes. Empty when the encoder refuses (reported in
// `error`).
std::string EncodeOgg(const std::vector<float>& pcm, int rate, int serial, std::string* error);

// (inner name, bytes) in the order given, as one pack: the entry count, the names' length, the
// sizes, the names "<name> \r\n", then the bodies.
std::string PackSounds(const std::vector<std::pair<std::string, std::string>>& sounds);

}  // namespace artset
