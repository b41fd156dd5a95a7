#pragma once

#include <cstdint>

#include "foundation/record/Value.h"

// One row of the owner-level master "db/user_grow_data_m.dat".
class UserGrowDataM {
 public:
  int32_t _lv = 0;
  int64_t _exp = 0;  // experience needed
  int32_t _add_act_max = 0;
  int32_t _add_friend_max = 0;

  // Each key defaults to 0; false (logged) when a present value is not a number.
  bool SetData_fromMetaObj(const Dict& data);
};
