#pragma once

// The links between the league master rows and the device user's records of one league-data
// answer: each league lists its divisions (highest division first), each division of an active
// league points at its reward row and at the user's record, each record at its division and
// at the matches of its current series.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class League2DivisionDataI;
class League2DivisionPlayDataI;

class League2Linking {
 public:
  // Every division row first drops its user record, so no row keeps a record of an earlier
  // answer (also those of leagues the answer does not list).
  static void LinkUserRecords(
      const std::set<int32_t>& active_league_ids,
      const std::vector<std::shared_ptr<League2DivisionDataI>>& division_records,
      const std::vector<std::shared_ptr<League2DivisionPlayDataI>>& play_records);
  // At the end of the scene that read the records.
  static void DropUserRecordLinks();
};
