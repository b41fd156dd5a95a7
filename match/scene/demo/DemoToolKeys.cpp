// The demo player's keys and its record index.

#include "match/scene/demo/DemoToolKeys.h"

namespace LeagueGame2 {

// Turns recorded keys into changes of the tool state, picks the next record and formats the texts
// that name it. Applying keys sets just a requested index; the index itself moves in
// AdvanceDemoIndex(), which has to run afterwards. Left and Right both count from the current
// index, so with both recorded Right wins.
bool DemoToolKeys::Apply(DemoToolState& state) const {
  const bool shift = Has(DemoToolKey::LEFT_SHIFT) || Has(DemoToolKey::RIGHT_SHIFT);
  const bool control = Has(DemoToolKey::LEFT_CONTROL) || Has(DemoToolKey::RIGHT_CONTROL);
  // Shift outranks Control when both are recorded.
  const int32_t step = shift ? 100 : (control ? 10 : 1);
  bool applied = false;
  if (Has(DemoToolKey::LEFT)) {
    state._req_index = state._index - step;
    applied = true;
  }
  if (Has(DemoToolKey::RIGHT)) {
    state._req_index = state._index + step;
    applied = true;
  }
  // Up and Down together flip the flag once, not twice.
  if (Has(DemoToolKey::UP) || Has(DemoToolKey::DOWN)) {
    state._demo_tool_demo_rev = !state._demo_tool_demo_rev;
    applied = true;
  }
  if (Has(DemoToolKey::SPACE)) {
    state._demo_tool_player_rev = !state._demo_tool_player_rev;
    applied = true;
  }
  if (Has(DemoToolKey::Z)) {
    state._demo_tool_disp_mode =
        state._demo_tool_disp_mode + 1 >= 2 ? 0 : state._demo_tool_disp_mode + 1;
    applied = true;
  }
  if (Has(DemoToolKey::A)) {
    state._is_auto_next = !state._is_auto_next;
    applied = true;
  }
  return applied;
}

void AdvanceDemoIndex(DemoToolState& state, int32_t record_count) {
  if (record_count < 1) return;
  // Added on top of a key's request: at index 4, Right with auto-next asks for 6.
  if (state._is_auto_next) ++state._req_index;
  if (state._req_index == state._index) return;
  // Overshooting goes to the first or last record and keeps no remainder: with 20 records, 15 + 10
  // gives 0 and 3 - 10 gives 19.
  if (state._req_index >= record_count) state._req_index = 0;
  if (state._req_index < 0) state._req_index = record_count - 1;
  state._index = state._req_index;
}

std::string DemoToolInfoText(int32_t index, const std::string& demo_id) {
  return "setup. No." + std::to_string(index) + " " + demo_id;
}

std::string DemoToolDebugText(int32_t index, const DemoRecordIds& ids, int32_t home_count,
                              int32_t away_count) {
  std::string text =
      "No." + std::to_string(index) + " " + ids.demo_id + "  (" + ids.demo_name + ")\n";
  for (const std::string* id :
       {&ids.main_id, &ids.bg_id, &ids.text_id, &ids.effect1_id, &ids.effect2_id})
    text += *id + "\n";
  text += "PlayerNum " + std::to_string(home_count) + ":" + std::to_string(away_count) + "\n";
  return text + ids.effect2_id + "\n";
}

}  // namespace LeagueGame2
