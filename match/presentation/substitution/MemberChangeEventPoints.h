// The event-point totals of the substitution dialog: per position group of the pitch players
// (FW, MF, DF, GK and their sum), as the line-up stands and with the reserved changes
// applied, and how each group's label shows the difference.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "match/sim/event/MemberChangeData.h"

namespace LeagueGame2 {

class Chara;
class FormationData;
class MemberChangeLeague;

class MemberChangeEventPoints {
 public:
  // Group keys: the position values of the formation slots, and the sum of the four.
  static constexpr int32_t KEY_TOTAL = -1;
  static constexpr int32_t KEY_FW = 0;
  static constexpr int32_t KEY_GK = 3;

  struct Label {
    std::string text;
    engine::Color color;
    // The reserved total differs from the current one: the label pulses.
    bool pulse = false;
  };

  // `members`: the side's players by member index (0..10 on the pitch); `positions`: the
  // formation slot of each pitch member index; `reserve`: the dialog's reserve list, whose
  // entry index names the bench player (member index 11 + index).
  void Calc(const std::map<int32_t, Chara*>& members,
            const std::vector<const FormationData*>& positions,
            const std::vector<MemberChangeData>& reserve, int32_t event_id,
            const MemberChangeLeague& league);
  int32_t GetCurrent(int32_t key) const { return Value(_special_param_data, key); }
  int32_t GetReserved(int32_t key) const { return Value(_special_param_reserve, key); }
  // Yellow when the reserved total is higher, cyan when lower, white when equal; "-" for a
  // reserved total below 1, else "+{n}%".
  Label GetLabel(int32_t key) const;
  // The label's name under "Dialog/event_point_window/"; empty for an unknown key.
  static std::string LabelName(int32_t key);
  // The pulsing label's alpha: 1 to 0.3 and back, four times a second.
  static float PulseAlpha(float seconds);

 private:
  static int32_t Value(const std::map<int32_t, int32_t>& totals, int32_t key);

  std::map<int32_t, int32_t> _special_param_data;
  std::map<int32_t, int32_t> _special_param_reserve;
};

}  // namespace LeagueGame2
