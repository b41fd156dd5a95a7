// The cut-in sound routine of the developer demo players.

#include "match/scene/sound/LoadDemoSeTool.h"

#include "match/scene/sound/LeagueSeRecords.h"

namespace LeagueGame2 {

LoadDemoSeTool::LoadDemoSeTool(LeagueSeRecords& records, std::vector<DemoSeNode> nodes,
                               DEMO_PLAYER_MODE mode)
    : _records(records),
      _nodes(std::move(nodes)),
      // The gate is checked here too: a mode that reaches the routine in another build loads
      // nothing.
      _enabled(IsDemoPlayerMode(ResolveDemoPlayerMode(mode))) {}

bool LoadDemoSeTool::Step() {
  if (!_enabled) {
    if (_waited) return true;
    _waited = true;
    return false;
  }
  while (_next < _nodes.size()) {
    if (_records.LoadSe(_nodes[_next++].se_name, -1) && ++_newly_loaded % 2 == 0) return false;
  }
  return true;
}

}  // namespace LeagueGame2
