/*
 * Reads the rows of one scout master file into typed records: the shared row reader builds the
 * list, and SetData_fromMetaObj fills one record, passing its status to each field read.
 */
#include "scout/menu/data/AokawaDataM.h"

#include "net/codec/CastMethod.h"
#include "scout/menu/data/ScoutMasterFile.h"

namespace Gacha {

std::vector<AokawaDataM> AokawaDataM::GetScoutDataMList() {
  return ReadScoutMasterRows<AokawaDataM>(kFile);
}

void AokawaDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(row, key, 0, status); };
  const auto s = [&](std::string_view key) { return CastMethod::GetString(row, key, "", status); };
  _set_id = i("set_id");
  _contents_id = i("contents_id");
  _limit_count = i("limit_count");
  // A limit of 0 is stored as -1, while 5 stays 5, so code using the field must test for -1 and
  // not for 0.
  if (_limit_count == 0) _limit_count = -1;
  _start_time = s("start_time");
  _end_time = s("end_time");
  _img_left_path = s("img_left_path");
  _img_right_path = s("img_right_path");
  _img_thumb_path = s("img_thumb_path");
  _img_thumb_select_path = s("img_thumb_select_path");
  _prefab_type = i("prefab_type");
  _help_url = s("help_url");
  _detail_img_list = s("detail_img_list");
  _disp_text = s("disp_text");
  _disp_font_size = i("disp_font_size");
  _need_item_id = i("need_item_id");
  _price = i("price");
  _num = i("num");
  _remain_url = s("remain_url");
  // Any number other than 0 counts as open.
  _is_always_open = i("is_always_open") != 0;
}

}  // namespace Gacha
