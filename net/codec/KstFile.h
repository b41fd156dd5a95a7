// Reads the enciphered master files under "db/" into one record of rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

// Reader of the enciphered master files under "db/" (and of enciphered texts already in
// memory): a protected text whose payload is a column table ("KST_J") or plain JSON, read into
// one record of rows; a payload shorter than "KST_J" ("{}", a table without rows) is plain
// JSON. Stateless; runs on the master-data thread too.
class KstFile {
 public:
  // Error id beyond the cipher's ids 1..4: the deciphered text is not a readable table.
  static constexpr int ERROR_FORMAT = 5;

  // The table, or none with `error` set (the cipher's id, or ERROR_FORMAT) and the reason in
  // `reason`.
  static std::optional<Dict> LoadLocalDBFile_toDicionary(const std::string& path,
                                                         std::string_view password, int& error,
                                                         std::string* reason = nullptr);
  static std::optional<Dict> LoadLocalDBFile_toDicionary_fromMemory(std::string_view protected_text,
                                                                    std::string_view password,
                                                                    int& error,
                                                                    std::string* reason = nullptr);
  // The table of a deciphered payload.
  static std::optional<Dict> ReadTable(std::string_view text, int& error,
                                       std::string* reason = nullptr);
};
