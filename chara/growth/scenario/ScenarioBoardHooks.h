#pragma once

// What the scenario tab asks of the character board feature, which sits above this folder:
// the board headers of a "get_data" answer and the heroine's board titles. The app installs
// them; without them the tab lists no board rows.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

namespace Chara {

struct ScenarioBoardHeader {
  int32_t _board_number = 0;
  std::vector<std::string> _scenario_ids;
};

struct ScenarioBoardHooks {
  // The "board_header_data" block read into headers by board number; an entry that does not
  // read is left out (logged by the reader).
  std::function<std::map<int32_t, ScenarioBoardHeader>(const Value& block)> read_headers;
  // Board number -> board title of the heroine's boards in the board master.
  std::function<std::map<int32_t, std::string>(int32_t chara_id)> chara_boards;

  static ScenarioBoardHooks& Get();
};

}  // namespace Chara
