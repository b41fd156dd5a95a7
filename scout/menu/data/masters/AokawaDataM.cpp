/*
 * Loads the rows of one scout table through the shared master reader, which calls
 * SetData_fromMetaObj on a fresh row for each record.
 */
#include "scout/menu/data/masters/AokawaDataM.h"

#include "net/codec/CastMethod.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

namespace Gacha {

std::vector<AokawaDataM> AokawaDataM::GetScoutDataMList() {
  return ReadScoutMasterRows<AokawaDataM>(kFile);
}

void AokawaDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(row, key, 0, status); };
  const auto s = [&](std::string_view key) { return CastMethod::GetString(row, key, "", status); };
  ReadSetFields(row, status);
  _contents_id = i("contents_id");
  _limit_count = i("limit_count");
  // A missing limit also reads 0, so it too becomes -1; code that compares draws with the limit
  // must test for -1 first.
  if (_limit_count == 0) _limit_count = -1;
  _help_url = s("help_url");
  _detail_img_list = s("detail_img_list");
  _price = i("price");
  _remain_url = s("remain_url");
  _is_always_open = i("is_always_open") != 0;
}

}  // namespace Gacha
