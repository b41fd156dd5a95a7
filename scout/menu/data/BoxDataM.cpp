/*
 * Loads box scout rows through the shared master reader, one SetData_fromMetaObj call filling one
 * record from its keys and reporting through the status it is given.
 */
#include "scout/menu/data/BoxDataM.h"

#include "net/codec/CastMethod.h"
#include "scout/menu/data/ScoutMasterFile.h"

namespace Gacha {

std::vector<BoxDataM> BoxDataM::GetScoutDataMList() {
  return ReadScoutMasterRows<BoxDataM>(kFile);
}

void BoxDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(row, key, 0, status); };
  const auto s = [&](std::string_view key) { return CastMethod::GetString(row, key, "", status); };
  _set_id = i("set_id");
  _lineup_id = i("lineup_id");
  _start_time = s("start_time");
  _end_time = s("end_time");
  _img_left_path = s("img_left_path");
  _img_right_path = s("img_right_path");
  _img_thumb_path = s("img_thumb_path");
  _img_thumb_select_path = s("img_thumb_select_path");
  _disp_text = s("disp_text");
  _disp_font_size = i("disp_font_size");
  _need_item_id = i("need_item_id");
  _need_num = i("need_num");
  _num = i("num");
  _prefab_type = i("prefab_type");
  _help_url = s("help_url");
  _box_remain_url = s("box_remain_url");
  _enable_reset_num = i("enable_reset_num");
  // A row carries two item and amount pairs; in the second the 2 sits inside the id's key but at
  // the end of the amount's.
  _need_item2_id = i("need_item2_id");
  _need_num2 = i("need_num2");
  _name = s("name");
  // Kept as the number read, not turned into a bool, so users of the field compare it themselves.
  _is_always_open = i("is_always_open");
}

}  // namespace Gacha
