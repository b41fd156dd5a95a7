#pragma once

// Loading the cut-ins' sounds in the developer demo players, stepped once per frame: every
// sound of every cut-in is held (one more user each), with a frame's wait after every second
// new load, and none is named a core or skill sound. Outside a developer build, or outside a
// demo player mode, it loads nothing and ends after one frame.

#include <cstddef>
#include <vector>

#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/sound/LoadDemoSe.h"

namespace LeagueGame2 {

class LeagueSeRecords;

class LoadDemoSeTool {
 public:
  // The sound steps of every command set, in the store's order; `mode` is the scene's.
  LoadDemoSeTool(LeagueSeRecords& records, std::vector<DemoSeNode> nodes, DEMO_PLAYER_MODE mode);
  // One frame; true once the routine has ended.
  bool Step();

 private:
  LeagueSeRecords& _records;
  std::vector<DemoSeNode> _nodes;
  bool _enabled;
  size_t _next = 0;
  int _newly_loaded = 0;
  bool _waited = false;
};

}  // namespace LeagueGame2
