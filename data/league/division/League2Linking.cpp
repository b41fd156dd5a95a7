/*
 * Rebuilds the links between the shared master rows and one answer's user records. Old links are
 * cleared first, then the divisions of active leagues are joined to league, reward and record, and
 * last the matches are joined to their records. Divisions hold records weakly, so the caller must
 * keep the records alive for as long as the links are used.
 */
#include "data/league/division/League2Linking.h"

#include <algorithm>

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "data/league/masters/LeagueMasterTables.h"

namespace {

using GameLib::LeagueMasterTables;

// Linear search by the id pair; the first of several equal rows wins. It serves both user records
// and reward rows, and the rows must not be null.
template <class Rows>
auto FindDivision(const Rows& rows, int32_t league_id, int32_t division_id) ->
    typename Rows::value_type {
  for (const auto& row : rows) {
    if (row->_league_id == league_id && row->_division_id == division_id) return row;
  }
  return nullptr;
}

}  // namespace

void League2Linking::LinkUserRecords(
    const std::set<int32_t>& active_league_ids,
    const std::vector<std::shared_ptr<League2DivisionDataI>>& division_records,
    const std::vector<std::shared_ptr<League2DivisionPlayDataI>>& play_records) {
  const auto leagues = LeagueMasterTables::Get<League2DataM>();
  const auto rewards = LeagueMasterTables::Get<League2RewardDataM>();
  // AddDivisionDataM appends, so without this a second pass would list each active division twice.
  for (const auto& league : *leagues) league->ClearDivisionDataM();
  DropUserRecordLinks();

  // A copy of the list, so that sorting does not reorder the shared table; the rows themselves are
  // still shared.
  auto divisions = *LeagueMasterTables::Get<League2DivisionDataM>();
  // League ids ascend and division ids descend: (1,1), (2,1), (1,3) become (1,3), (1,1), (2,1).
  // Appending in this order gives each league its highest division first.
  std::stable_sort(divisions.begin(), divisions.end(), [](const auto& a, const auto& b) {
    if (a->_league_id != b->_league_id) return a->_league_id < b->_league_id;
    return a->_division_id > b->_division_id;
  });
  for (const auto& division : divisions) {
    // Divisions of other leagues stay out of their league's list and without a user record after
    // the clearing above.
    if (!active_league_ids.contains(division->_league_id)) continue;
    const auto record =
        FindDivision(division_records, division->_league_id, division->_division_id);
    const auto reward = FindDivision(*rewards, division->_league_id, division->_division_id);
    for (const auto& league : *leagues) {
      if (league->_league_id == division->_league_id) {
        league->AddDivisionDataM(division);
        break;
      }
    }
    if (reward) reward->SetLeagueDivisionDataM(division);
    // The record may be null, when the user has none for this division; the link is then empty.
    division->SetDivisionDataI(record);
    division->SetLeagueRewardData(reward);
    if (record) record->SetDivisionDataM(division);
  }
  for (const auto& play : play_records) {
    const auto record = FindDivision(division_records, play->GetLeagueId(), play->GetDivisionId());
    if (!record) continue;
    // Appends without clearing, so records should arrive with empty match lists.
    record->AddDivisionPlayDataIList(play);
    play->SetDivisionUserData(record);
  }
}

void League2Linking::DropUserRecordLinks() {
  for (const auto& division : *LeagueMasterTables::Get<League2DivisionDataM>()) {
    division->ClearILink();
  }
}
