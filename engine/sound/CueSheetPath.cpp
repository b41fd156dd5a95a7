// Maps cue-sheet sounds to ogg files of the same cue name.
#include "engine/sound/CueSheetPath.h"

#include <filesystem>

#include "engine/io/Files.h"

namespace engine {

bool IsCueSheetPath(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return ext == ".acb" || ext == ".awb";
}

std::optional<std::string> ResolveSoundPath(const std::string& path) {
  if (!IsCueSheetPath(path)) return path;
  std::string ogg = std::filesystem::path(path).replace_extension(".ogg").string();
  if (Files::Exists(ogg)) return ogg;
  return std::nullopt;
}

}  // namespace engine
