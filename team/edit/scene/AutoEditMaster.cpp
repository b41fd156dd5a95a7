// The rows of the auto-edit master.
#include "team/edit/scene/AutoEditMaster.h"

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace Team {

// Loads the auto-edit table from a file read with a password and flattens it into a list of rows,
// dropping the keys. The overload without arguments only supplies the installed path and the
// password.
AutoEditMaster::Rows AutoEditMaster::ReadAutoEditDataList() {
  return ReadAutoEditDataList(Common::GetLocalInstallFilePath(kPath),
                              Common::RESPONSE_ENCRYPT_STR());
}

AutoEditMaster::Rows AutoEditMaster::ReadAutoEditDataList(const std::string& path,
                                                          std::string_view password) {
  int error = 0;
  std::string reason;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, password, error, &reason);
  if (!table || error != 0) {
    engine::LogError("AutoEditMaster: \"" + path + "\" unreadable (error " + std::to_string(error) +
                     "): " + reason + "; the auto-edit list stays empty");
    return {};
  }
  Rows rows;
  rows.reserve(table->size());
  for (const auto& [key, value] : *table) {
    const Dict* row = value.TryGetDict();
    // A bad row still takes its position, so indexes keep matching the file: a broken second of
    // three gives row, none, row.
    rows.push_back(row ? std::optional<Dict>(*row) : std::nullopt);
  }
  return rows;
}

}  // namespace Team
