/*
 * Loads the box table through the shared master reader, with the common set fields read first and
 * the box's own after them.
 */
#include "scout/menu/data/masters/BoxDataM.h"

#include "net/codec/CastMethod.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

namespace Gacha {

std::vector<BoxDataM> BoxDataM::GetScoutDataMList() {
  return ReadScoutMasterRows<BoxDataM>(kFile);
}

// Every field is assigned, so a missing key leaves 0 and not the header's default: _need_item2_id
// becomes 0 rather than -1, and _is_always_open 0 rather than 1.
void BoxDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(row, key, 0, status); };
  const auto s = [&](std::string_view key) { return CastMethod::GetString(row, key, "", status); };
  ReadSetFields(row, status);
  _lineup_id = i("lineup_id");
  _need_num = i("need_num");
  _help_url = s("help_url");
  _box_remain_url = s("box_remain_url");
  _enable_reset_num = i("enable_reset_num");
  _need_item2_id = i("need_item2_id");
  _need_num2 = i("need_num2");
  _name = s("name");
  _is_always_open = i("is_always_open");
}

}  // namespace Gacha
