// The match end's analytics event.

#include "match/scene/progress/MatchEndAnalytics.h"

#include "data/league/division/League2DataM.h"
#include "foundation/record/Value.h"
#include "match/sim/RecordRead.h"
#include "net/device/AnalyticsHelper.h"

namespace LeagueGame2 {
namespace {

constexpr const char* EXHIBITION_KIND = "01";

}  // namespace

void SendMatchEndAnalytics(const std::string& league_man_id, bool is_user_win,
                           const LeagueRowFind& find_league_row) {
  // Also keeps the cuts below inside the text, as substr throws when its start lies past the end.
  // "0100120345" gives kind "01", league "0012" and division "03".
  if (league_man_id.size() < 10) return;
  const std::string kind = league_man_id.substr(0, 2);
  const std::string league = league_man_id.substr(2, 4);
  const std::string division = league_man_id.substr(6, 2);
  // An exhibition is reported before the league lookup, so it needs no row, and its event carries
  // no division.
  if (kind == EXHIBITION_KIND) {
    if (is_user_win) {
      AnalyticsHelper::Send_user_finish_exhibition(league);
      return;
    }
    AnalyticsHelper::Send_user_loses_exhibition(league);
    return;
  }
  // The number serves the lookup alone; a missing lookup function ends like a league without a
  // row.
  const std::optional<int32_t> league_id = ReadWholeNumber(Value(league));
  const std::shared_ptr<League2DataM> row =
      league_id && find_league_row ? find_league_row(*league_id) : nullptr;
  if (!row) return;
  if (row->IsEvent()) {
    // An event league is named by its row's event id, a story league by the text cut from the
    // match id, leading zeros included.
    const std::string event_id = std::to_string(row->_event_id);
    if (is_user_win) {
      AnalyticsHelper::Send_user_finish_event(event_id, division);
      return;
    }
    AnalyticsHelper::Send_user_lose_event(event_id, division);
    return;
  }
  if (is_user_win) {
    AnalyticsHelper::Send_user_finish_story(league, division);
    return;
  }
  AnalyticsHelper::Send_user_lose_story(league, division);
}

}  // namespace LeagueGame2
