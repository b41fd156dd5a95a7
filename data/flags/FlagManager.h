#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/flags/Flag.h"

// The flag sets kept in step with the server, keyed by set type (agreed with the server; the
// scout list uses 3). A block differs from the confirmed state until the server's copy comes
// back in "res_flag", and every request carries the differing blocks.
class FlagManager {
 public:
  FlagManager() = delete;

  // Stores one block, creating the set when absent; with `init` it also counts as confirmed.
  // False (logged, nothing stored) for a negative index or a block that is not 32 hex digits.
  static bool SetFlagData(int32_t set_type, int32_t block_index, bool init, std::string_view block);
  static bool GetFlag(int32_t set_type, int32_t flag_no);
  // A new set type starts with the flag's block confirmed all-off, so only the change is sent.
  static void SetFlag(int32_t set_type, int32_t flag_no, bool on);

  // "|type,index,block|" for every block that differs from its confirmed copy, in the order
  // the blocks were first stored; none when nothing differs ("req_flag" is then left out).
  static std::optional<std::string> GetUpdateData_toRequest();

  // The response member "res_flag": pieces "type,index,block" between "|" (empty pieces
  // ignored), each stored as current and confirmed. Malformed pieces are logged and skipped.
  static void SetServerFlags(std::string_view res_flag);

  // Forgets every set, as at process start.
  static void Clear();
};
