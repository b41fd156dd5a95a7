#pragma once

// The user's state of each scout set as the server keeps it: how often it was drawn, whether
// it is open, what is left of a box. It comes as a dictionary (older scene) or as one text
// (newer screen).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace Gacha {

// Normal, ticket, friend-point and kickoff sets.
class NormalScoutResponseData {
 public:
  NormalScoutResponseData() = default;
  // "set_id", "count", "is_open"; a value that is not a dictionary keeps the defaults.
  NormalScoutResponseData(const Value& record, ReadStatus& status);
  // set_id, count, is_open and an optional end of the user's time limit in compact seconds.
  NormalScoutResponseData(std::string_view record, char field_sep, ReadStatus& status);

  int32_t _set_id = 0;
  int32_t _count = 0;
  int32_t _is_open = 0;
  DateTime _end_time = *DateTime::FromParts(2000, 1, 1);
  bool _is_use_time_limit = false;
};

// The heroine-hosted scout.
class AokawaResponseData {
 public:
  AokawaResponseData() = default;
  AokawaResponseData(const Value& record, ReadStatus& status);
  // set_id, count, object_str, is_open (the text carries no token).
  AokawaResponseData(std::string_view record, char field_sep, ReadStatus& status);

  int32_t _set_id = 0;
  int32_t _count = 0;
  std::string _object_str;
  std::string _token;
  int32_t _is_open = 0;
};

// Box scouts (town box, fountain, gold box).
class BoxResponseData {
 public:
  BoxResponseData() = default;
  // A dictionary record reads 0 for every missing integer, "" for a missing token.
  BoxResponseData(const Value& record, ReadStatus& status);
  // set_id, total_num, left_num, reset_flag (above 0), reset_num, step, next_set_id, is_open,
  // is_last_step (the text carries no token).
  BoxResponseData(std::string_view record, char field_sep, ReadStatus& status);

  int32_t _set_id = 0;
  int32_t _total_num = 0;
  int32_t _left_num = 0;
  std::string _box_token;
  bool _reset_flag = false;
  int32_t _reset_num = -1;
  int32_t _step = -1;
  int32_t _next_set_id = -1;
  int32_t _is_open = 0;
  int32_t _is_last_step = 0;
};

class GachaResponseData {
 public:
  GachaResponseData() = default;
  // The "gacha_response_data" dictionary ("normal_scout_ary", "aokawa_scout_ary",
  // "box_scout_ary"); a null value gives no records.
  explicit GachaResponseData(const Value& state);
  // Three blocks (normal, Aokawa, box) of records of fields. A record that does not read, or
  // repeats a set id of its block, is skipped and logged, so one bad line costs that set only.
  GachaResponseData(std::string_view state, char block_sep, char record_sep, char field_sep);

  std::shared_ptr<NormalScoutResponseData> GetNormalScoutDataBySetId(int32_t set_id) const;
  std::shared_ptr<AokawaResponseData> GetAokawaScoutDataBySetId(int32_t set_id) const;
  std::shared_ptr<BoxResponseData> GetBoxScoutDataBySetId(int32_t set_id) const;

  std::map<int32_t, std::shared_ptr<NormalScoutResponseData>> _normal_scout_response_data_dic;
  std::map<int32_t, std::shared_ptr<AokawaResponseData>> _aokawa_response_data_dic;
  std::map<int32_t, std::shared_ptr<BoxResponseData>> _box_response_data_dic;
};

}  // namespace Gacha
