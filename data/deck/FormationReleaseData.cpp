/*
 * Builds the table of formation unlock rows and looks rows up in it. The load step publishes the
 * whole table in the master store; both getters read from there on every call, with an empty table
 * standing in until one is published.
 */
#include "data/deck/FormationReleaseData.h"

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"

namespace Deck2 {

FormationReleaseData::FormationReleaseData(const Dict& row, ReadStatus& status) {
  namespace Read = GameLib::MasterRowRead;
  _formation_id = Read::TypedInt(row, "formation_id", 0, status);
  _owner_lv = Read::TypedInt(row, "owner_lv", 0, status);
  _sort = Read::TypedInt(row, "sort", 0, status);
}

ReadStatus FormationReleaseData::SetFormationReleaseData(const Dict* rows) {
  if (!rows) return {};
  return GameLib::BuildMasterTable<Table>(
      kTableName, *rows, GameLib::MasterBuild::Replace,
      [](Table& table, const Dict& row, ReadStatus& status) {
        auto release = std::make_shared<const FormationReleaseData>(row, status);
        const int32_t formation_id = release->_formation_id;
        if (status) table.insert_or_assign(formation_id, std::move(release));
      });
}

std::shared_ptr<const FormationReleaseData> FormationReleaseData::GetFormationReleaseData(
    int32_t formation_id) {
  // The local pointer keeps the table alive while the iterator is in use; the returned row holds
  // its own share, so it may outlive the table.
  const auto table = GetFormationReleaseDataAry();
  const auto it = table->find(formation_id);
  return it == table->end() ? nullptr : it->second;
}

std::shared_ptr<const FormationReleaseData::Table>
FormationReleaseData::GetFormationReleaseDataAry() {
  auto table = GameLib::MasterTables::Instance().Built<Table>(kTableName);
  return table ? table : std::make_shared<const Table>();
}

}  // namespace Deck2
