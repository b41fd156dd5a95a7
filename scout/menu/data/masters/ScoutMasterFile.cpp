/*
 * Opens an installed master table, feeds its rows to a callback, and compares row periods given as
 * text. Failures go to the log and not to the caller, who can't tell a missing table from an empty
 * one.
 */
#include "scout/menu/data/masters/ScoutMasterFile.h"

#include <optional>

#include "data/master/MasterTableRead.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/KstFile.h"

namespace Gacha {

void ReadScoutMasterFile(const std::string& local_path,
                         const std::function<void(const Dict& row, ReadStatus& status)>& row_read) {
  const std::string path = Common::GetLocalInstallFilePath(local_path);
  if (!engine::Files::Exists(path)) return;
  int error = 0;
  std::string reason;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  // A table that came back with an error code is dropped whole, before any row reaches the
  // callback.
  if (!table || error != 0) {
    engine::LogError("scout master " + local_path + " unreadable (" + std::to_string(error) +
                     "): " + reason);
    return;
  }
  const ReadStatus status = GameLib::ForEachMasterRow(*table, row_read);
  if (!status) engine::LogError("scout master " + local_path + ": " + status.error());
}

// Both ends count as inside. An empty start has long passed, but an empty end lies in the year 1,
// so such a row is never in period.
bool IsInTextPeriod(const std::string& start, const std::string& end, DateTime now) {
  return TimeManager::String2DateTime2(start) <= now && IsBeforeTextEnd(end, now);
}

bool IsBeforeTextEnd(const std::string& end, DateTime now) {
  return now <= TimeManager::String2DateTime2(end);
}

}  // namespace Gacha
