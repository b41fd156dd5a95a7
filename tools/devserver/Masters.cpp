// The served masters, read as the client reads them.

#include "tools/devserver/Masters.h"

#include "net/codec/KstFile.h"
#include "tools/devserver/FieldText.h"

namespace devserver {

// Reads the file anew on each call and keeps nothing. `error` may be null and is written only on
// failure.
std::optional<Dict> ReadServedMaster(const std::string& data_dir, std::string_view name,
                                     const std::string& response_password, std::string* error) {
  const std::string path = data_dir + "/files/android/db/" + std::string(name) + ".dat";
  int failure = 0;
  std::string why;
  auto rows = KstFile::LoadLocalDBFile_toDicionary(path, response_password, failure, &why);
  if (!rows && error) *error = path + ": the master does not read (" + why + ")";
  return rows ? std::optional<Dict>(std::move(*rows)) : std::nullopt;
}

// Scans in the Dict's order. The pointer leads into `rows`, which must outlive it. A row without
// `key` reads as empty text, so an empty `value` finds it.
const Dict* FindRow(const Dict& rows, std::string_view key, std::string_view value) {
  for (const auto& [row_key, row] : rows) {
    const Dict* record = row.TryGetDict();
    if (record && TextOf(*record, key) == value) return record;
  }
  return nullptr;
}

}  // namespace devserver
