#pragma once

// A side's 11 formation slots from the match start response. The record of position K lands
// at index 11 - K, the slot order of the side's players (keeper first).

#include <array>
#include <optional>
#include <string>

#include "match/sim/FormationData.h"

class Dict;

namespace LeagueGame2 {

using FormationSlots = std::array<FormationData, 11>;

// Reads "target_formation_data" for the opponent, else "my_formation_data", and mirrors the
// slots for a side that does not attack right. A missing block or position record, or a
// record the slot reader refuses, is a start-up error: none, with the reason in `error`.
std::optional<FormationSlots> GetFormationPosAry_Test(const Dict& start_response, bool is_right,
                                                      bool is_enemy, std::string* error = nullptr);

}  // namespace LeagueGame2
