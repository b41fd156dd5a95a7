// The rows of the auto-edit master "db/deck_auto_edit_data_m.dat" that the auto-edit list
// shows, in file order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

namespace Team {

class AutoEditMaster {
 public:
  static constexpr const char* kPath = "db/deck_auto_edit_data_m.dat";
  // One entry per row; a row that is not a dictionary is none.
  using Rows = std::vector<std::optional<Dict>>;

  // The installed master, read with the response password.
  static Rows ReadAutoEditDataList();
  // An unreadable file gives no rows (logged with the reader's error id), so the rest of the
  // team edit stays usable with an empty auto-edit list.
  static Rows ReadAutoEditDataList(const std::string& path, std::string_view password);
};

}  // namespace Team
