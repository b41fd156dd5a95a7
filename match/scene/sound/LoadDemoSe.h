#pragma once

// Loading the cut-ins' sounds at start-up, stepped once per frame: every sound of the ordinary
// cut-ins is held (count 1) and named a core sound, with a frame's wait after every second new
// load; the skill cut-ins' own sounds are listed under their skill's key (the cut-in id without
// its last three characters) to come and go with the skill.

#include <cstddef>
#include <string>
#include <vector>

namespace LeagueGame2 {

class LeagueSeRecords;

// A sound step of a cut-in's command set.
struct DemoSeNode {
  std::string demo_id;
  std::string se_name;
};

class LoadDemoSe {
 public:
  // The sound steps of every command set, in the store's order.
  LoadDemoSe(LeagueSeRecords& records, std::vector<DemoSeNode> nodes);
  // One frame; true once the routine has ended.
  bool Step();

 private:
  LeagueSeRecords& _records;
  std::vector<DemoSeNode> _nodes;
  size_t _next = 0;
  int _newly_loaded = 0;
  bool _skills_listed = false;
};

}  // namespace LeagueGame2
