// The heroines' packed line file of the sample world: readable lines per heroine packed as the
// client's line store reads "db/chara_serif_data.dat".
#pragma once

#include <optional>
#include <string>

#include "foundation/record/Value.h"

namespace sampledata {

// The source: heroine id -> list of lines, each {"no", "face", "dere", "conditions", "place",
// "serif", "action", "voice", "special"} (numbers, and texts for conditions, serif and voice).
// The file: N (32-bit little-endian), N block sizes, the heroine list (ids one a line), then
// each heroine's TAB-separated lines. None with `error` naming the heroine and line at fault.
std::optional<std::string> PackLineFile(const Dict& heroines, std::string* error);

}  // namespace sampledata
