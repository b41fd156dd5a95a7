/*
 * Reads the columns shared by the set tables, for the row classes to call from their own
 * SetData_fromMetaObj.
 */
#include "scout/menu/data/masters/ScoutSetRow.h"

#include "net/codec/CastMethod.h"

namespace Gacha {

// The caller's status is passed to every read, so one malformed shared field fails the whole row
// and ReadScoutMasterRows leaves it out.
void ScoutSetRow::ReadSetFields(const Dict& row, ReadStatus& status) {
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(row, key, 0, status); };
  const auto s = [&](std::string_view key) { return CastMethod::GetString(row, key, "", status); };
  _set_id = i("set_id");
  _start_time = s("start_time");
  _end_time = s("end_time");
  _img_left_path = s("img_left_path");
  _img_right_path = s("img_right_path");
  _img_thumb_path = s("img_thumb_path");
  _img_thumb_select_path = s("img_thumb_select_path");
  _prefab_type = i("prefab_type");
  _disp_text = s("disp_text");
  _disp_font_size = i("disp_font_size");
  _need_item_id = i("need_item_id");
  _num = i("num");
}

}  // namespace Gacha
