/*
 * Decodes one install file into a table of rows for the menu's master readers. A missing file
 * yields nothing without a log line, while one that exists but fails to decode is logged.
 */
#include "home/menu/data/MenuMasterFile.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace menudata {

std::optional<Dict> LoadMenuMasterTable(const char* file_path) {
  const std::string path = Common::GetLocalInstallFilePath(file_path);
  if (!engine::Files::Exists(path)) return std::nullopt;
  int error = 0;
  std::optional<Dict> rows =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error);
  // A table handed back together with an error code is dropped too.
  if (!rows || error != 0) {
    engine::LogWarning(std::string("menu: \"") + file_path + "\" does not read");
    return std::nullopt;
  }
  return rows;
}

void LogMenuMasterRowError(const char* file_path, const ReadStatus& status) {
  engine::LogWarning(std::string("menu: ") + file_path + ": " + status.error());
}

}  // namespace menudata
