#pragma once

// The demo player's tool state and its keys: moving to another demo record (by 1, 10 with
// Control, 100 with Shift), mirroring the demo, swapping the sides, the overlay's display mode
// and auto-next. The tool panel's buttons record the same keys.

#include <cstdint>
#include <set>
#include <string>

namespace LeagueGame2 {

enum class DemoToolKey {
  LEFT,
  RIGHT,
  UP,
  DOWN,
  SPACE,
  Z,
  A,
  LEFT_CONTROL,
  RIGHT_CONTROL,
  LEFT_SHIFT,
  RIGHT_SHIFT,
};

struct DemoToolState {
  int32_t _index = 0;
  int32_t _req_index = 0;
  bool _demo_tool_demo_rev = false;
  bool _demo_tool_player_rev = false;
  int32_t _demo_tool_disp_mode = 0;
  bool _is_auto_next = false;
};

class DemoToolKeys {
 public:
  void Record(DemoToolKey key) { _key_map_buf.insert(key); }
  void Clear() { _key_map_buf.clear(); }
  // Applies the recorded keys; true when a command key applied.
  bool Apply(DemoToolState& state) const;

 private:
  bool Has(DemoToolKey key) const { return _key_map_buf.count(key) != 0; }
  std::set<DemoToolKey> _key_map_buf;
};

// After a key or the end of a demo: auto-next adds one; a changed request is wrapped into
// 0..record_count-1 and becomes the index. Nothing without records.
void AdvanceDemoIndex(DemoToolState& state, int32_t record_count);

// "setup. No.{index} {demo id}" for the tool panel's info text.
std::string DemoToolInfoText(int32_t index, const std::string& demo_id);

// The ids of a demo record the debug panel lists.
struct DemoRecordIds {
  std::string demo_id, demo_name, main_id, bg_id, text_id, effect1_id, effect2_id;
};

// The debug text the demo player gives each demo: one line per id and the performer counts.
std::string DemoToolDebugText(int32_t index, const DemoRecordIds& ids, int32_t home_count,
                              int32_t away_count);

}  // namespace LeagueGame2
