#pragma once

// The fields by which every scout master row shows its set: id, period, pictures, panel kind,
// caption, the price item and the draw count. The row classes add their own fields.

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

namespace Gacha {

class ScoutSetRow {
 public:
  bool IsInPeriod(DateTime now) const { return IsInTextPeriod(_start_time, _end_time, now); }
  bool IsNotEnd(DateTime now) const { return IsBeforeTextEnd(_end_time, now); }

  int32_t _set_id = 0;
  std::string _start_time;
  std::string _end_time;
  std::string _img_left_path;
  std::string _img_right_path;
  std::string _img_thumb_path;
  std::string _img_thumb_select_path;
  int32_t _prefab_type = 0;
  std::string _disp_text;
  int32_t _disp_font_size = 0;
  int32_t _need_item_id = 0;
  int32_t _num = 0;

 protected:
  // These fields from the keys of their names: a missing integer reads 0, a missing text "";
  // a value of another form fails `status`.
  void ReadSetFields(const Dict& row, ReadStatus& status);
};

}  // namespace Gacha
