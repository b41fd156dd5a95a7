// Club build release rows and their table.

#include "core/stores/ManageBuildReleaseData.h"

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"

namespace GameLib {

ManageBuildReleaseData::ManageBuildReleaseData(const Dict& row, ReadStatus& status) {
  // Pairs each key with the address of its field so that one loop reads them all. The field's
  // current value goes in as the fallback, which is how an absent key keeps its 0.
  const std::pair<const char*, int32_t*> fields[] = {
      {"man_id", &_man_id},
      {"owner_lv", &_owner_lv},
      {"league_id", &_league_id},
      {"division_id", &_division_id},
      {"company_lv", &_company_lv},
      {"stadium_lv", &_stadium_lv},
      {"clubhouse_lv", &_clubhouse_lv},
      {"open_type", &_open_type},
      {"open_release_lv", &_open_release_lv},
  };
  for (const auto& [key, field] : fields) {
    *field = MasterRowRead::ParsedInt(row, key, *field, status);
  }
}

ReadStatus ManageBuildReleaseData::SetManageBuildReleaseData(const Dict& rows) {
  return BuildMasterTable<Table>(kTableName, rows, MasterBuild::Replace,
                                 [](Table& table, const Dict& row, ReadStatus& status) {
                                   ManageBuildReleaseData data(row, status);
                                   // A row that failed is not added, so half-read fields never
                                   // reach the table. Of two rows with the same `_man_id`, the
                                   // later one wins.
                                   if (status) table[data._man_id] = data;
                                 });
}

std::shared_ptr<const ManageBuildReleaseData::Table> ManageBuildReleaseData::Get() {
  // One empty table is shared by all calls made before the load. The result is shared ownership,
  // so a table a caller already holds stays valid when a new one is published.
  static const auto empty = std::make_shared<const Table>();
  auto table = MasterTables::Instance().Built<Table>(kTableName);
  return table ? table : empty;
}

}  // namespace GameLib
