#pragma once

// The tabs of the player hub, and the footer message and help page of each.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Chara {

struct CharaMenu {
  enum MENU : int32_t {
    STATUS = -1,
    APPEARANCE = 0,
    SKILL = 1,
    PRESENT = 2,
    SCENARIO = 3,
    TRAINING = 4,
    PLAYERS_BOOK = 5,
    ABILITY = 6,
    EX_STATUS = 7,
  };
};

struct FooterData {
  std::string_view text;
  std::string_view help_url;
  int32_t help_id = -1;
};

// None for the status page, the players book and values outside the enumeration.
std::optional<FooterData> FOOTER_DATA(int32_t menu);

// The name a tab's maker registers under: "status", "appearance", "skill", "present",
// "scenario", "training", "ability", "ex_status"; empty for the players book and unknown values.
std::string_view CharaMenuName(int32_t menu);

}  // namespace Chara
