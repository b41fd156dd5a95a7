// Building and reading the owner-level table.

#include "core/masters/UserGrowTable.h"

#include "data/master/MasterTableRead.h"

namespace GameLib {

// Rows are handled one by one. When a level occurs twice, `by_level` keeps the later row, while
// `rows` keeps both.
ReadStatus UserGrowTable::SetUserGrowData(const Dict& rows) {
  return BuildMasterTable<UserGrowTable>(
      kTableName, rows, MasterBuild::Replace,
      [](UserGrowTable& table, const Dict& row, ReadStatus& status) {
        UserGrowDataM data;
        if (!data.SetData_fromMetaObj(row)) {
          status.Fail("not a level row");
          return;
        }
        table.by_level[data._lv] = {data._lv, data._exp, data._add_act_max, data._add_friend_max};
        table.rows.push_back(data);
      });
}

// The table is looked up on every call, so one published later replaces the shared empty one for
// the next caller.
std::shared_ptr<const UserGrowTable> UserGrowTable::Get() {
  static const auto empty = std::make_shared<const UserGrowTable>();
  auto table = MasterTables::Instance().Built<UserGrowTable>(kTableName);
  return table ? table : empty;
}

}  // namespace GameLib
