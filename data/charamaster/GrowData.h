#pragma once

// One row of the level table "db/chara_grow_data_m.dat": the total experience at which the
// level begins and the level's parameter gains (no recovery gain).

#include <cstdint>

#include "data/chara/StdChara.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace StdChara {

class GrowData {
 public:
  GrowData() = default;
  // "lv" and "exp" required integer values; the eight "add_*" keys optional integer values.
  GrowData(const Dict& row, ReadStatus& status);

  int32_t _add_shoot() const { return ParamAt(_add_param, 0); }
  int32_t _add_dribble() const { return ParamAt(_add_param, 1); }
  int32_t _add_pass() const { return ParamAt(_add_param, 2); }
  int32_t _add_technic() const { return ParamAt(_add_param, 3); }
  int32_t _add_stamina() const { return ParamAt(_add_param, 4); }
  int32_t _add_company() const { return ParamAt(_add_param, 6); }
  int32_t _add_stadium() const { return ParamAt(_add_param, 7); }
  int32_t _add_clubhouse() const { return ParamAt(_add_param, 8); }

  int32_t _lv = 0;
  int32_t _exp = 0;
  // Keys 0 to 4 and 6 to 8.
  ParamDict _add_param;
};

}  // namespace StdChara
