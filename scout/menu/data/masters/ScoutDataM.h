#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"
#include "scout/menu/data/masters/ScoutSetRow.h"

namespace Gacha {

class GachaData;
class NormalScoutResponseData;

// One scout action of a scout set ("db/scout_data_m.dat"); a set has normally a single action
// (`_num` 1) and a multi action.
class ScoutDataM : public ScoutSetRow {
 public:
  static constexpr const char* kFile = "db/scout_data_m.dat";
  static constexpr int32_t kFriendItemId = 13;

  // Every row, by `_sort` ascending; none when the table is not installed.
  static std::vector<ScoutDataM> GetScoutDataMList();
  // A missing integer reads 0 and a missing text ""; a value of another form fails `status`.
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  // The older scene's panel record of this row with its state (none: the row's always-open
  // flag decides); a row of one player fills the single draw, of more the multi draw.
  std::shared_ptr<GachaData> ConvertToGachaData(const NormalScoutResponseData* state) const;

  bool IsFriend() const { return _need_item_id == kFriendItemId; }
  bool IsEvent() const { return 1000 <= _set_id && _set_id <= 3999; }
  bool IsTicket() const { return 7000 <= _set_id && _set_id <= 7999; }
  bool IsKickoff() const { return _set_id >= 11000; }

  int32_t _man_id = 0;
  int32_t _scout_id = 0;
  int32_t _contents_id = 0;
  std::string _name;
  std::string _text;
  int32_t _daily = 0;
  int32_t _type = 0;
  int32_t _need_num = 0;
  int32_t _img_id = 0;
  int32_t _need_item2_id = -1;
  int32_t _need_num2 = 0;
  // -1: no limit (the file's 0).
  int32_t _limit_count = -1;
  int32_t _sort = 0;
  int32_t _new_flg = 0;
  std::string _detail_img_list;
  int32_t _scout_group_id = 0;
  int32_t _confirm9 = 0;
  int32_t _first_need_item_id = 0;
  int32_t _first_need_num = 0;
  int32_t _is_always_open = 1;
};

}  // namespace Gacha
