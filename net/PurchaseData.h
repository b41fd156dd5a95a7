#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Value.h"

namespace GameLib {

// The purchase journal: every receipt the store hands over is written here, enciphered and
// owner-only, before the game server is told of it, so a purchase the server never confirmed
// can still be traced. Entries are dictionaries of texts: "date", "terminal_time" (only when
// the date came from the device clock), "receipt", "flg" ("0" open, "1" confirmed), "cnt".
class PurchaseData {
 public:
  static constexpr std::string_view FILE_PATH = "NXLIAP.dat";
  // Entries kept in the file (the newest).
  static constexpr std::size_t MAX_SAVED = 30;

  // Appends an open entry for the receipt (not saved yet).
  void AddReceipt(std::string_view receipt);
  // The first entry holding that receipt; null when none.
  const Dict* getReceipt(std::string_view receipt) const;
  // An entry with that receipt is still open.
  bool ExistReceipt(std::string_view receipt) const;
  // Marks every entry with that receipt confirmed.
  void SetEndFlag(std::string_view receipt);
  bool isExistHalfFinished() const;
  const std::vector<Dict>& GetAllData() const { return _datas; }

  // Keeps the newest MAX_SAVED entries and writes the file atomically; false (logged) when
  // it cannot be written.
  bool Save();
  // A missing file leaves the journal empty and is no error; an unreadable one empties the
  // journal and gives false (the next Save replaces it).
  bool Load();
  static std::string GetFileName();

 private:
  int32_t _cnt = 1;
  std::vector<Dict> _datas;
};

}  // namespace GameLib
