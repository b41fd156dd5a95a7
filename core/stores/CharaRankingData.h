#pragma once

// One heroine's fan ranking (this and last month), as the server sends it.

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"

namespace GameLib {

class CharaRankingData {
 public:
  CharaRankingData() = default;
  // Keys missing, or of another kind than their field, keep the defaults.
  explicit CharaRankingData(const Dict& row);

  int32_t _chara_id = 0;
  int64_t _this_month_fan = 0;
  int64_t _last_month_fan = 0;
  std::string _this_chara_rank;
  std::string _last_chara_rank;
  std::string _contribute_rank;
  DateTime _get_time;
};

}  // namespace GameLib
