// The shared reading of the sort and filter master files.

#include "sortfilter/master/MasterFileRows.h"

#include <optional>

#include "data/master/MasterTableRead.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace SortFilter {

void ReadMasterFileRows(const std::string& local_path,
                        const std::function<void(const Dict& row, ReadStatus& status)>& row_read) {
  const std::string path = Common::GetLocalInstallFilePath(local_path);
  if (!engine::Files::Exists(path)) {
    engine::LogWarning("sort filter master " + local_path + " is not installed");
    return;
  }
  int error = 0;
  std::string reason;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  if (!table || error != 0) {
    engine::LogError("sort filter master " + local_path + " unreadable (" + std::to_string(error) +
                     "): " + reason);
    return;
  }
  const ReadStatus status = GameLib::ForEachMasterRow(*table, row_read);
  if (!status) engine::LogError("sort filter master " + local_path + ": " + status.error());
}

}  // namespace SortFilter
