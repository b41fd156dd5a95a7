// Where a cue-sheet sound (.acb/.awb) is played from: the ogg file of the same cue name.
#pragma once

// Cue sheets need the device's proprietary player, which this client does not have. A cue is
// played from "<folder>/<cue>.ogg" when that file exists; otherwise the caller records it as
// skipped and plays nothing.

#include <optional>
#include <string>

namespace engine {

bool IsCueSheetPath(const std::string& path);

// The ogg path of a cue-sheet path when that file exists, else none. Any other path comes
// back unchanged.
std::optional<std::string> ResolveSoundPath(const std::string& path);

}  // namespace engine
