// What the half-time start-up answer holds: the line-up's cards in start order, the match
// record, the team-battle records and whether field players may swap places.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/league/common/LeagueManId.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "foundation/record/Value.h"

namespace StdChara {
class CharaDataEx;
}

namespace LeagueHalfTime2 {

// The match record ("league_game_data") as far as half time reads it.
struct HalfTimeGameData {
  std::string _league_man_id;
  int32_t _select_formation_id = 0;
  // The saved match as JSON text; empty when the match has not been saved.
  std::string _play_data_str;
};

struct HalfTimeStartData {
  // A card's position in this list is its start index.
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
  std::optional<HalfTimeGameData> game_data;
  std::optional<TeamBtlDataI> team_btl_data_i;
  std::optional<TeamBtlDataW> team_btl_data_w;
  bool is_enable_field_position_change = false;
};

// Reads the start-up answer. Null card values are skipped; a card record that does not read,
// more than 15 cards or a "league_game_data" that is not a record is an error text (nothing
// of the answer is used then). Numbers that do not read count as 0; a team-battle record that
// does not read is logged and counts as none.
struct HalfTimeStartRead {
  HalfTimeStartData data;
  std::string error;
};
HalfTimeStartRead ReadHalfTimeStartData(const Dict& response);
// The match record "league_game_data" (of the start-up or of a stamina recovery).
HalfTimeGameData ReadHalfTimeGameData(const Dict& record);

// A whole number of a record given as a number or as its text; 0 when missing or unreadable.
int32_t ReadWholeOrZero(const Dict& record, std::string_view key);

}  // namespace LeagueHalfTime2
