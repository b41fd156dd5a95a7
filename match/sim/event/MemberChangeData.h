#pragma once

// One substitution the user reserved: the bench player (by bench index) for the field player
// (by member index), and how far it has got.

#include <cstdint>

namespace LeagueGame2 {

struct MemberChangeData {
  enum class STATE : int32_t { NONE = 0, RESERVE = 1, LOCK = 2, EXCHANGE = 3 };
  STATE _state = STATE::NONE;
  int32_t _index = 0;
  int32_t _field_index = 0;
};

}  // namespace LeagueGame2
