#pragma once

// A summary of one division as a result answer sends it: integers as integers.

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace League {

class DivisionMasterData {
 public:
  // Integer keys are taken when present with an integer that is not null (-1 otherwise); a
  // value of another kind fails `status`. A text key present with null is the empty text.
  void SetDivisionMasterData(const Dict& a_division_data, ReadStatus& status);

  int32_t _league_id = -1;
  int32_t _division_id = -1;
  int32_t _now_games = -1;
  int32_t _championship_num = -1;
  std::string _popup_promote_title;
  std::string _popup_promote_detail;
};

}  // namespace League
