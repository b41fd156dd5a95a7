#pragma once

// The league, exhibition, team-battle, event-league and uniform master tables: each the rows
// of its file in file order (the exhibitions followed by one row per team battle), built by
// the master load on its thread and published whole in the master store. The rows' data never
// change after the load; their links and textures are set later on the main thread.

#include <memory>
#include <vector>

#include "data/master/MasterTables.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class League2DataM;
class League2DivisionDataM;
class League2RewardDataM;
class Exhibition2DataM;
class Exhibition2RewardDataM;
class TeamBtlDataM;
class TeamBtlCharaSpDataM;
class Event2LeagueCharaSpDataM;
class UniformDataM;

namespace GameLib {

template <class Row>
using LeagueRows = std::vector<std::shared_ptr<Row>>;
template <class Row>
using LeagueTable = std::shared_ptr<const LeagueRows<Row>>;

class LeagueMasterTables {
 public:
  // The load steps, one per file: each publishes its table only when every row was read.
  static ReadStatus SetLeagueDataM(const Dict& rows);
  static ReadStatus SetLeagueDivisionDataM(const Dict& rows);
  static ReadStatus SetLeagueRewardDataM(const Dict& rows);
  static ReadStatus SetExhibitionDataM(const Dict& rows);
  static ReadStatus SetExhibitionRewardDataM(const Dict& rows);
  // Each row set up against `load_time`; then one exhibition row per team battle is appended
  // to the exhibitions.
  static ReadStatus SetTeamBtlDataM(const Dict& rows, DateTime load_time);
  static ReadStatus SetTeamBtlCharaSpDataM(const Dict& rows);
  static ReadStatus SetEvent2LeagueCharaSpDataM(const Dict& rows);
  static ReadStatus SetUniformDataM(const Dict& rows);

  // The published table of a row class; an empty one before the load.
  template <class Row>
  static LeagueTable<Row> Get() {
    if (auto table = MasterTables::Instance().Built<LeagueRows<Row>>(Row::kTableName)) {
      return table;
    }
    static const LeagueTable<Row> kEmpty = std::make_shared<const LeagueRows<Row>>();
    return kEmpty;
  }

  // The first team battle of that exhibition id, or null.
  static std::shared_ptr<TeamBtlDataM> FindTeamBtlDataM(int32_t exhibition_id);
};

}  // namespace GameLib
