#pragma once

// The writers of the file cache by kind: plain files, and sound packs split into single
// sound files next to a mark file that appears only when every sound was written. The file
// cache picks one per queued write (FileCache::SaveFile); its thread runs it.

#include <functional>
#include <optional>
#include <string>

#include "assets/cache/FileCache.h"
#include "engine/io/Files.h"

namespace GameLib {

namespace FileCacheWriters {

// Writes every inner file of a sound pack into `folder` as nameOf(inner name) + ".ogg", then
// the empty mark file; a sound that cannot be written (after a few tries) or has a name that is
// no bare name leaves the mark file out. False with the reason.
bool SplitPack(const engine::Bytes& data, const std::string& markFile, const std::string& folder,
               const std::function<std::string(const std::string&)>& nameOf, std::string& error);

}  // namespace FileCacheWriters

class FileCache::FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Puts the bytes of `fullPath` on disk; false with the reason.
  virtual bool WriteFile(const std::string& fullPath, const engine::Bytes& data,
                         std::string& error) const = 0;
};

// Creates the folder and writes the bytes atomically.
class FileCache::NormalFileWriter : public FileCache::FileWriter {
 public:
  bool WriteFile(const std::string& fullPath, const engine::Bytes& data,
                 std::string& error) const override;
};

// Splits a music or effect pack into the folder of fullPath ("<name>.ogg" each); fullPath is
// the mark file.
class FileCache::SoundFileWriter : public FileCache::FileWriter {
 public:
  bool WriteFile(const std::string& fullPath, const engine::Bytes& data,
                 std::string& error) const override;
  // The file name (before ".ogg") of an inner sound.
  virtual std::string GetOneFileName(const std::string& fileName) const { return fileName; }

 protected:
  bool WriteFileSub(const engine::Bytes& rawData, const std::string& markFileFullPath,
                    const std::string& targetDirectory, std::string& error) const;
};

// Splits a heroine voice pack. Its mark file "<heroine folder>/chara_voiceK..." names the kind
// K, so the sounds go to "<heroine folder>/voiceK/" and the set sub-folder its name carries
// after the heroine ("02", "03_55", "55"), named "<name>_<heroine folder>.ogg". A mark name
// that names no voice kind, or a set that is no plain number, is refused.
class FileCache::CharaVoiceFileWriter : public FileCache::SoundFileWriter {
 public:
  explicit CharaVoiceFileWriter(const std::string& fullPath);
  bool WriteFile(const std::string& fullPath, const engine::Bytes& data,
                 std::string& error) const override;
  std::string GetOneFileName(const std::string& fileName) const override;

  // The name of the heroine folder holding the mark file.
  std::string _charaId;
  // The set part of a mark name longer than "chara_voiceK"; none for set 1.
  std::optional<std::string> _subDirectory;
};

}  // namespace GameLib
