#pragma once

// The end of a match as the platform's analytics hear it: won or lost, in an exhibition, an
// event league or a story league, named by the match id's league and division.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class League2DataM;

namespace LeagueGame2 {

// The league master row of a league id (null when the id has no row).
using LeagueRowFind = std::function<std::shared_ptr<League2DataM>(int32_t league_id)>;

// Sends one event for a match id of at least 10 characters (kind 2, league 4, division 2
// characters); a shorter id, a league part that is no number or a league without a row
// sends nothing.
void SendMatchEndAnalytics(const std::string& league_man_id, bool is_user_win,
                           const LeagueRowFind& find_league_row);

}  // namespace LeagueGame2
