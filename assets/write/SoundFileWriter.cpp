/*
 * Turns the pack handed to Write into separate sound files on the base class's worker thread.
 * WriteCoroutine replaces the plain write with a single SplitPack call, not repeated on failure,
 * and the virtual GetOneFileName shapes each output name.
 */
#include "assets/write/SoundFileWriter.h"

#include <cstdio>

#include "assets/cache/FileCacheWriters.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "net/device/CrashReport.h"

namespace GameLib {

bool SoundFileWriter::Exist() const {
  return engine::Files::Exists(_rootDicrectory + _fileName);
}

bool SoundFileWriter::WriteCoroutine() {
  engine::LogInfo(" ketugou file ");
  const std::string prefix = _rootDicrectory + _outFolder;
  const size_t slash = prefix.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : prefix.substr(0, slash);
  // Root "/d/" with _outFolder "snd/v_" gives folder "/d/snd" and name prefix "v_". Without a
  // slash, npos + 1 wraps to 0 and the whole prefix goes into the name.
  const std::string name_prefix = prefix.substr(slash + 1);
  std::string error;
  const bool ok = FileCacheWriters::SplitPack(
      InputData(), _rootDicrectory + _fileName, folder,
      [this, &name_prefix](const std::string& name) { return name_prefix + GetOneFileName(name); },
      error);
  if (ok) return true;
  // A pack that cannot be split would only fail again: reported, and the caller told.
  CrashReport::AddTyousaMsg("ResFileWriter Thread Error:" + _fileName);
  CrashReport::ReportLocalLogicalError("sound pack not written", error);
  engine::LogError("SoundFileWriter: " + _fileName + ": " + error);
  return false;
}

std::string CharaSoundFileWriter::GetOneFileName(const std::string& fileName) const {
  char id[16];
  // Four digits are the minimum width: 7 gives "_0007", 12345 gives "_12345".
  std::snprintf(id, sizeof id, "_%04d", _charaId);
  return fileName + id;
}

}  // namespace GameLib
