/*
 * Builds the league master tables from their files' records through one shared row builder and
 * publishes them in the master store. Most steps replace a single table; the team-battle step also
 * extends the exhibition table. It must therefore run after the exhibition step, whose replacement
 * would drop the appended rows.
 */
#include "data/league/masters/LeagueMasterTables.h"

#include <functional>

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/exhibition/UniformDataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/master/MasterTableRead.h"

namespace GameLib {

namespace {

// A new table of the file's rows in order; `setup` runs after each row's read.
template <class Row>
ReadStatus BuildRows(const Dict& rows,
                     const std::function<void(Row&, ReadStatus&)>& setup = nullptr) {
  return BuildMasterTable<LeagueRows<Row>>(
      Row::kTableName, rows, MasterBuild::Replace,
      [&](LeagueRows<Row>& table, const Dict& row, ReadStatus& status) {
        // The table can be sized only once the builder passes it in, so this happens on the first
        // row; later rows find it filled.
        if (table.empty()) table.reserve(rows.size());  // no doubling slack kept with the table
        auto data = std::make_shared<Row>();
        data->SetData_fromMetaObj(row, status);
        // Skipped once the status has failed, so `setup` does not work on a row that did not read.
        if (setup && status) setup(*data, status);
        table.push_back(std::move(data));
      });
}

}  // namespace

ReadStatus LeagueMasterTables::SetLeagueDataM(const Dict& rows) {
  return BuildRows<League2DataM>(rows);
}

ReadStatus LeagueMasterTables::SetLeagueDivisionDataM(const Dict& rows) {
  return BuildRows<League2DivisionDataM>(rows);
}

ReadStatus LeagueMasterTables::SetLeagueRewardDataM(const Dict& rows) {
  return BuildRows<League2RewardDataM>(rows);
}

ReadStatus LeagueMasterTables::SetExhibitionDataM(const Dict& rows) {
  return BuildRows<Exhibition2DataM>(rows);
}

ReadStatus LeagueMasterTables::SetExhibitionRewardDataM(const Dict& rows) {
  return BuildRows<Exhibition2RewardDataM>(rows);
}

ReadStatus LeagueMasterTables::SetTeamBtlDataM(const Dict& rows, DateTime load_time) {
  ReadStatus status = BuildRows<TeamBtlDataM>(
      rows,
      [load_time](TeamBtlDataM& row, ReadStatus& row_status) { row.Setup(load_time, row_status); });
  // Stops before the exhibitions are touched, so they gain no rows for battles that failed to
  // load.
  if (!status) return status;
  // Holds the table just published; Get does not return null, so it can be dereferenced even with
  // no battles.
  const LeagueTable<TeamBtlDataM> battles = Get<TeamBtlDataM>();
  MasterTables::Instance().UpdateBuilt<LeagueRows<Exhibition2DataM>>(
      Exhibition2DataM::kTableName,
      [&](LeagueTable<Exhibition2DataM> current) -> LeagueTable<Exhibition2DataM> {
        // Published tables are const and may be in use elsewhere, so a new one is built and
        // swapped in. Only the row pointers are copied: 20 exhibitions and 3 battles give 23 rows,
        // the first 20 shared with the old table. Each call appends again, so run it once per
        // exhibition load.
        auto next = std::make_shared<LeagueRows<Exhibition2DataM>>();
        next->reserve((current ? current->size() : 0) + battles->size());
        if (current) next->assign(current->begin(), current->end());
        for (const auto& battle : *battles) {
          next->push_back(Exhibition2RewardDataM::CreateDummyData_fromTeamBtlDataM(*battle));
        }
        return next;
      });
  return status;
}

ReadStatus LeagueMasterTables::SetTeamBtlCharaSpDataM(const Dict& rows) {
  return BuildRows<TeamBtlCharaSpDataM>(rows);
}

ReadStatus LeagueMasterTables::SetEvent2LeagueCharaSpDataM(const Dict& rows) {
  return BuildRows<Event2LeagueCharaSpDataM>(rows);
}

ReadStatus LeagueMasterTables::SetUniformDataM(const Dict& rows) {
  return BuildRows<UniformDataM>(rows);
}

std::shared_ptr<TeamBtlDataM> LeagueMasterTables::FindTeamBtlDataM(int32_t exhibition_id) {
  // A linear search in file order, so the earlier row wins if an id occurs twice. The returned
  // pointer shares ownership of the row.
  for (const auto& battle : *Get<TeamBtlDataM>()) {
    if (battle->GetExhibitionId() == exhibition_id) return battle;
  }
  return nullptr;
}

}  // namespace GameLib
