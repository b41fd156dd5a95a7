// The cut-in sound routine of a normal match.

#include "match/scene/sound/LoadDemoSe.h"

#include "match/scene/sound/LeagueSeRecords.h"

namespace LeagueGame2 {

namespace {

bool IsSkillDemo(const std::string& demo_id) {
  return demo_id.rfind("sp_", 0) == 0;
}

}  // namespace

LoadDemoSe::LoadDemoSe(LeagueSeRecords& records, std::vector<DemoSeNode> nodes)
    : _records(records), _nodes(std::move(nodes)) {}

bool LoadDemoSe::Step() {
  while (_next < _nodes.size()) {
    const DemoSeNode& node = _nodes[_next++];
    if (IsSkillDemo(node.demo_id)) continue;
    _records.AddCoreSeName(node.se_name);
    if (_records.LoadSe(node.se_name, 1) && ++_newly_loaded % 2 == 0) return false;
  }
  if (!_skills_listed) {
    for (const DemoSeNode& node : _nodes) {
      // A skill cut-in id is its skill's key and three characters; a shorter one has no key.
      if (!IsSkillDemo(node.demo_id) || node.demo_id.size() <= 3 ||
          _records.IsCoreSeName(node.se_name))
        continue;
      _records.AddSkillSeNameMap(node.demo_id.substr(0, node.demo_id.size() - 3), node.se_name);
    }
    _skills_listed = true;
    return false;  // the closing frame
  }
  return true;
}

}  // namespace LeagueGame2
