#pragma once

// The sound steps of the cut-in command files the match read at start-up, in the order the
// cut-in store keeps them: the timelines in the order their ids first appear (files in read
// order, entries in file order), each timeline's sound steps in its own order. The screen's
// store reads the same files; a step it refuses (no id or kind, a number that does not read)
// is left out here too.

#include <cstdint>
#include <string>
#include <vector>

#include "match/scene/sound/LoadDemoSe.h"
#include "match/scene/start/LeagueLocalFiles.h"

namespace LeagueGame2 {

// The command kind of a sound step.
inline constexpr int32_t DEMO_CMD_TYPE_SE = 5;

struct DemoSeNodeRead {
  std::vector<DemoSeNode> nodes;
  // Sound steps left out (a field that does not read, or no sound name).
  int32_t skipped = 0;
};

DemoSeNodeRead GetDemoSeNodes(const std::vector<LocalTable>& cmd_data);

}  // namespace LeagueGame2
