// The purchase journal that keeps every store receipt until the server has confirmed it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

namespace GameLib {

// The purchase journal: every receipt the store hands over is written here, enciphered and
// owner-only, before the game server is told of it, so a purchase the server never confirmed
// can still be traced. Entries are dictionaries of texts: "date", "terminal_time" (only when
// the date came from the device clock), "receipt", "flg" ("0" open, "1" confirmed), "cnt".
// The file has a backup written after it, read when it is missing or damaged; an unreadable
// file is kept aside, never written over (EncipheredFilePair).
class PurchaseData {
 public:
  static constexpr std::string_view FILE_PATH = "NXLIAP.dat";
  static constexpr std::string_view FILE_PATH_SUB = "NXLIAP_sub.dat";
  // Entries kept in the file: the oldest confirmed ones go first; an open entry is never
  // dropped, so the file may hold more while many purchases are open.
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

  // Drops confirmed entries beyond MAX_SAVED (SetSuitableData) and writes the file and its
  // backup atomically; false (logged) unless both were written.
  bool Save();
  // Reads the file, or the backup when the file is missing or damaged. No file at all leaves
  // the journal empty and is no error; when neither can be read the journal is empty and the
  // result false (the next Save moves the unreadable files aside).
  bool Load();
  static std::string GetFileName();
  static std::string GetFileNameSub();

 private:
  void SetSuitableData();

  // Entry numbers count in 64 bits: a journal may carry any number the text holds.
  int64_t _cnt = 1;
  std::vector<Dict> _datas;
};

}  // namespace GameLib
