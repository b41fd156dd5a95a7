#pragma once

// The team battle symbol's step panel for the phase and the user's state: which of the six
// panels and marks shows and whether the symbol's tap stays valid.

#include <cstdint>
#include <string>

namespace League2Select {

enum class TeamBtlMark { NONE, ENTRY, FINISH, NOT_ENTRY };

struct TeamBtlStep {
  int32_t panel = 0;  // 1 to 6; 0 none
  TeamBtlMark mark = TeamBtlMark::NONE;
  bool tap_valid = true;
  bool show_btl_points = false;
};

// phase: 0 none, 1 entry, 2 battle, 3 reward.
TeamBtlStep GetTeamBtlStep(int32_t phase, bool is_entry, bool has_world, bool is_result_out);

// "x" and the rate with at most one decimal: x2, x1.5.
std::string TeamPointRateText(float rate);

// The posting's text and its confirmation: three lines; the first broken every 27
// characters for the confirmation, the link every 60 with the hashtag unbroken below it.
struct TeamBtlPost {
  std::string text;
  std::string confirm_text;
  std::string confirm_sub;
};
TeamBtlPost CreateTeamBtlPost(const std::string& install_link, const std::string& hashtag);

}  // namespace League2Select
