/*
 * Loads the scout action table and puts it in display order. The shared reader fills the rows one
 * at a time, and the sort runs once all of them are in.
 */
#include "scout/menu/data/masters/ScoutDataM.h"

#include <algorithm>

#include "net/codec/CastMethod.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

namespace Gacha {

std::vector<ScoutDataM> ScoutDataM::GetScoutDataMList() {
  std::vector<ScoutDataM> rows = ReadScoutMasterRows<ScoutDataM>(kFile);
  // The stable sort keeps file order between equal keys: rows with _sort 20, 10, 10 come out as
  // the two 10s in file order, then the 20.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ScoutDataM& a, const ScoutDataM& b) { return a._sort < b._sort; });
  return rows;
}

// A missing key overwrites the header's default with 0, which matters for _need_item2_id and
// _is_always_open.
void ScoutDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(row, key, 0, status); };
  const auto s = [&](std::string_view key) { return CastMethod::GetString(row, key, "", status); };
  ReadSetFields(row, status);
  _man_id = i("man_id");
  _scout_id = i("scout_id");
  _contents_id = i("contents_id");
  _name = s("name");
  _text = s("text");
  _daily = i("daily");
  _type = i("type");
  _need_num = i("need_num");
  _img_id = i("img_id");
  _need_item2_id = i("need_item2_id");
  _need_num2 = i("need_num2");
  _limit_count = i("limit_count");
  // Both a 0 and a missing limit end as -1, the one value for "no limit".
  if (_limit_count == 0) _limit_count = -1;
  _sort = i("sort");
  _new_flg = i("new_flg");
  _detail_img_list = s("detail_img_list");
  _scout_group_id = i("scout_group_id");
  _confirm9 = i("confirm9");
  _first_need_item_id = i("first_need_item_id");
  _first_need_num = i("first_need_num");
  _is_always_open = i("is_always_open");
}

}  // namespace Gacha
