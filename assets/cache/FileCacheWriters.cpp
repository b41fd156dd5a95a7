/*
 * Puts the bytes of a queued cache write on disk, either as one file or as the single sounds of a
 * pack. Both sound writers pass through WriteFileSub to SplitPack, which asks the virtual
 * GetOneFileName for each sound's name. The voice writer first derives the target folder from the
 * mark file's own name. In every sound path the mark file is written last, so its presence stands
 * for a complete pack.
 */
#include "assets/cache/FileCacheWriters.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>

#include "assets/cache/PackedFile.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "engine/io/Threads.h"

namespace GameLib {

namespace {

constexpr std::string_view kSoundExtension = ".ogg";
constexpr int kAttempts = 4;
constexpr int kRetryPauseMs = 32;

// Without a slash find_last_of gives npos, so the whole path is returned here; in NameOf npos + 1
// wraps to 0 and gives the whole path too.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.find_last_of('/'));
}
std::string NameOf(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

constexpr std::string_view kVoiceMarkPrefix = "chara_voice";

}  // namespace

namespace FileCacheWriters {

bool SplitPack(const engine::Bytes& data, const std::string& markFile, const std::string& folder,
               const std::function<std::string(const std::string&)>& nameOf, std::string& error) {
  // Only the index is read through this stream copy; the sounds themselves are taken as spans from
  // `data`, at the offsets that the index has checked against its size.
  std::istringstream in(std::string(data.begin(), data.end()));
  PackedFileIndex index;
  if (!ReadPackedFileIndex(in, data.size(), PackNameSplit::Separator, index, error)) return false;
  if (!engine::Files::MakeDirs(folder, engine::FileMode::Normal, &error)) return false;
  bool all_written = true;
  const auto* bytes = data.data();
  // A refused or unwritten sound does not end the loop: the remaining sounds are still written,
  // and all_written remembers that the mark file must stay out.
  for (const auto& entry : index.entries) {
    std::optional<std::string> path;
    // The pack's own name is checked before nameOf adds to it, and the joined path then goes
    // through ConfinedPath as well; either one failing leaves `path` empty.
    if (engine::IsBareName(entry.name))
      path = engine::ConfinedPath(folder, nameOf(entry.name) + std::string(kSoundExtension),
                                  "FileCache");
    // A sound at the mark's own path would stand as the mark of a pack that failed.
    if (path && std::filesystem::path(*path).lexically_normal() ==
                    std::filesystem::path(markFile).lexically_normal())
      path.reset();
    if (!path) {
      engine::LogError("FileCache: refused the sound name \"" + entry.name + "\" in " + markFile);
      all_written = false;
      continue;
    }
    const std::span<const uint8_t> sound(bytes + entry.offset, entry.size);
    bool written = false;
    // Each failed attempt is logged and followed by a pause that blocks the calling thread, so a
    // sound that fails all four holds it for about 4 * 32 = 128 ms.
    for (int attempt = 0; attempt < kAttempts && !written; ++attempt) {
      std::string why;
      written = engine::Files::WriteFileAtomic(*path, sound, engine::FileMode::Normal, &why);
      if (!written) {
        engine::LogError("FileCache: cannot write " + *path + ": " + why);
        engine::SleepMs(kRetryPauseMs);
      }
    }
    all_written = all_written && written;
  }
  if (!all_written) {
    error = "a sound of the pack was not written";
    return false;
  }
  // Reached only with every sound on disk. Writing the mark earlier would let a half-written pack
  // pass for a whole one.
  return engine::Files::WriteFileAtomic(markFile, std::string_view(), engine::FileMode::Normal,
                                        &error);
}

}  // namespace FileCacheWriters

bool FileCache::NormalFileWriter::WriteFile(const std::string& fullPath, const engine::Bytes& data,
                                            std::string& error) const {
  return engine::Files::MakeDirs(FolderOf(fullPath), engine::FileMode::Normal, &error) &&
         engine::Files::WriteFileAtomic(fullPath, data, engine::FileMode::Normal, &error);
}

bool FileCache::SoundFileWriter::WriteFile(const std::string& fullPath, const engine::Bytes& data,
                                           std::string& error) const {
  return WriteFileSub(data, fullPath, FolderOf(fullPath), error);
}

bool FileCache::SoundFileWriter::WriteFileSub(const engine::Bytes& rawData,
                                              const std::string& markFileFullPath,
                                              const std::string& targetDirectory,
                                              std::string& error) const {
  // The lambda calls through `this`, so a voice writer's override supplies the names although this
  // method belongs to the base class.
  return FileCacheWriters::SplitPack(
      rawData, markFileFullPath, targetDirectory,
      [this](const std::string& name) { return GetOneFileName(name); }, error);
}

FileCache::CharaVoiceFileWriter::CharaVoiceFileWriter(const std::string& fullPath)
    : _charaId(NameOf(FolderOf(fullPath))) {
  // "chara_voiceK_NNNN_<set>": the set part (costume, costume_user or user) is the folder the
  // voice paths read the set from, so "03_55" stays whole.
  const std::string mark = NameOf(fullPath);
  // "chara_voiceK" is 12 characters and "_NNNN_" 6 more, so "chara_voice1_0012_03_55" yields
  // "03_55" from position 18. Exactly 12 characters mean no set; 13 to 18 give an empty set, which
  // WriteFile refuses.
  if (mark.size() > 12) _subDirectory = mark.size() > 18 ? mark.substr(18) : std::string();
}

bool FileCache::CharaVoiceFileWriter::WriteFile(const std::string& fullPath,
                                                const engine::Bytes& data,
                                                std::string& error) const {
  const std::string mark = NameOf(fullPath);
  // The length is tested first so that the character at position 11 exists; the cast keeps isdigit
  // defined for negative char values.
  const bool kind_ok = mark.size() >= kVoiceMarkPrefix.size() + 1 &&
                       mark.compare(0, kVoiceMarkPrefix.size(), kVoiceMarkPrefix) == 0 &&
                       std::isdigit(static_cast<unsigned char>(mark[kVoiceMarkPrefix.size()]));
  // Skips "chara_" and takes the next six characters: "chara_voice1_0012_55" gives "voice1".
  std::string target = kind_ok ? FolderOf(fullPath) + "/" + mark.substr(6, 6) : std::string();
  if (kind_ok && _subDirectory) {
    const std::string& sub = *_subDirectory;
    // The set must end in a digit and hold only digits, '_' and '-', so no slash or dot can reach
    // the folder path. "03_55" passes, "03_" fails, and an empty set fails through the 'x'.
    const bool sub_ok = std::isdigit(static_cast<unsigned char>(sub.empty() ? 'x' : sub.back())) &&
                        sub.find_first_not_of("0123456789_-") == std::string::npos;
    target = sub_ok ? target + "/" + sub : std::string();
  }
  if (target.empty()) {
    error = "\"" + mark + "\" names no voice kind";
    return false;
  }
  return WriteFileSub(data, fullPath, target, error);
}

// Sound "001" in the heroine folder "0012" becomes "001_0012"; SplitPack adds the extension.
std::string FileCache::CharaVoiceFileWriter::GetOneFileName(const std::string& fileName) const {
  return fileName + "_" + _charaId;
}

}  // namespace GameLib
