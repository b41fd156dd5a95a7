#pragma once

// The text of the demo players' "demo_info" overlay: the frame counts, the tool's two mirror
// flags and a line per performer of the demo (with their values in display mode 1).

#include <cstdint>
#include <string>
#include <vector>

namespace LeagueGame2 {

class Chara;

struct DemoInfoFlags {
  bool player_rev = false;
  bool demo_rev = false;
  int32_t disp_mode = 0;
};

std::string BuildDemoInfoText(float sprite_frame, float demo_frame, const DemoInfoFlags& flags,
                              const std::vector<const Chara*>& home,
                              const std::vector<const Chara*>& away);

// "EMY:" or "PLY:", match id and name; in display mode 1 a second line of shoot, dribble,
// pass, technic and the first active skill's value (-1 without one).
std::string DemoInfoPlayerLine(const Chara& chara, int32_t disp_mode);

}  // namespace LeagueGame2
