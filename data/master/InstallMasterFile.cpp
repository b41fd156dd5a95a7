/*
 * Resolves the path of an installed master file, decodes it into a dictionary and passes its rows
 * to `row_read` through ForEachMasterRow. Problems go to the log alone; the caller gets no result
 * to test.
 */
#include "data/master/InstallMasterFile.h"

#include <optional>

#include "data/master/MasterTableRead.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace GameLib {

void ReadInstallMasterRows(
    const std::string& local_path,
    const std::function<void(const Dict& row, ReadStatus& status)>& row_read) {
  const std::string path = Common::GetLocalInstallFilePath(local_path);
  if (!engine::Files::Exists(path)) {
    engine::LogWarning("master " + local_path + " is not installed");
    return;
  }
  int error = 0;
  std::string reason;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  if (!table || error != 0) {
    engine::LogError("master " + local_path + " unreadable (" + std::to_string(error) +
                     "): " + reason);
    return;
  }
  // Rows before a malformed one have already reached `row_read` and are not taken back.
  const ReadStatus status = ForEachMasterRow(*table, row_read);
  if (!status) engine::LogError("master " + local_path + ": " + status.error());
}

}  // namespace GameLib
