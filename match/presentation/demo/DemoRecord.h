// One cut-in demo record of the demo lists: which sprite animations a demo shows.
#pragma once

#include <cstdint>
#include <string>

namespace LeagueGame2 {

// Kinds of the steps of a command timeline; the numbers are those of the command files.
enum class DEMO_CMD_TYPE : int32_t {
  COMMENTARY = 1,
  BATTLE_UI = 2,
  SKILL_UI = 3,
  VOICE = 4,
  SE = 5,
  COMMENT_FATE = 6,
  ACTION_POINT = 7,
};

// The demo player's record type (`LeagueDemoPlayer::DATA`). Empty ids mean no layer.
struct LeagueDemoPlayer_DATA {
  enum class DEMO_TYPE : int32_t { NORMAL = 0, BATTLE = 1, SKILL = 2, PK = 3 };

  std::string demo_id;
  std::string name;
  std::string main_id;
  std::string bg_id;
  std::string text_id;
  std::string effect1_id;
  std::string effect2_id;
  bool is_main_rev = false;
  bool is_effect1_rev = false;
  bool is_effect2_rev = false;
  bool is_bg_loop = false;
  // Set by the player's SetMainLoop and kept on the record for later plays.
  bool is_loop = false;
  // As read; values beyond the named kinds are kept.
  int32_t demo_type = 0;

  const std::string& ToString() const { return demo_id; }
};

}  // namespace LeagueGame2
