/*
 * Decides from plain values which kind an exhibition is, what a tap does, where a selection leads
 * and which page opens first; no function here keeps state.
 */
#include "league/select/windows/exhibition/ExhibitionRules.h"

#include <algorithm>

#include "data/league/common/LeagueManId.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "foundation/time/TimeManager.h"

namespace League2Select {

// Special ids are tested before the event flag, so a team battle with event_flg 1 is still
// TEAM_BTL.
ExhibitionKind GetExhibitionKind(int32_t exhibition_id, int32_t event_flg) {
  if (League2Util::IsTeamBtlId(exhibition_id)) return ExhibitionKind::TEAM_BTL;
  if (DragonLeague2Data::IsDragonLeagueId(exhibition_id)) return ExhibitionKind::DRAGON_LEAGUE;
  if (League2Util::IsFriendMatchId(exhibition_id)) return ExhibitionKind::FRIEND_MATCH;
  if (event_flg > 0) return ExhibitionKind::EVENT;
  return ExhibitionKind::NORMAL;
}

// Recovery is offered only if a full bar could pay. With 10 points now, a cost of 30 opens
// recovery at a maximum of 50 and gives NONE at 20; a cost of 10 plays.
SymbolTap GetSymbolTap(int32_t cost, int32_t now, int32_t max) {
  if (cost <= now) return SymbolTap::PLAY;
  return cost > max ? SymbolTap::NONE : SymbolTap::OPEN_RECOVERY;
}

ExhibitionRoute GetExhibitionRoute(int32_t exhibition_id, bool can_entry_team_btl,
                                   bool is_enter_team_btl) {
  if (DragonLeague2Data::IsDragonLeagueId(exhibition_id)) return ExhibitionRoute::DRAGON_TOP;
  if (League2Util::IsFriendMatchId(exhibition_id)) return ExhibitionRoute::FRIEND_MATCH_TOP;
  if (League2Util::IsTeamBtlId(exhibition_id)) {
    // The right to enter is tested first, so it wins even for a user who has already entered.
    if (can_entry_team_btl) return ExhibitionRoute::TEAM_BTL_SELECT;
    return is_enter_team_btl ? ExhibitionRoute::TEAM_EDIT : ExhibitionRoute::NOTHING;
  }
  return ExhibitionRoute::EXHIBITION_TOP;
}

std::optional<int> ChooseExhibitionPage(const std::vector<int32_t>& page_ids, int32_t remembered_id,
                                        std::optional<int32_t> address_id) {
  if (page_ids.empty()) return std::nullopt;
  // An id without a page falls back to the first page.
  const auto index_of = [&](int32_t id) {
    const auto it = std::find(page_ids.begin(), page_ids.end(), id);
    return it == page_ids.end() ? 0 : static_cast<int>(it - page_ids.begin());
  };
  int index = index_of(remembered_id);
  if (address_id) {
    // An address id of 0 or more overrides the remembered page: with pages 5, 9, 12 and 9
    // remembered, 12 gives index 2 and 99 gives 0. A negative one keeps the remembered page unless
    // that is a team battle.
    if (*address_id >= 0) {
      index = index_of(*address_id);
    } else if (League2Util::IsTeamBtlId(page_ids[static_cast<size_t>(index)])) {
      index = 0;
    }
  }
  return index;
}

std::string CreateUntilText(const std::string& end_time) {
  const auto time = TimeManager::TryString2DateTime(end_time);
  // An unreadable end time yields an empty text, without the "until: " prefix.
  if (!time) return "";
  return "until: " + TimeManager::DateTime2String(*time, "M/d HH:mm");
}

}  // namespace League2Select
