#pragma once

// The exhibition windows' decisions that need no scene: the kind of a symbol, what a tap on it
// does, the window a chosen exhibition leads to, the page focused first and the event's
// closing-time text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace League2Select {

enum class ExhibitionKind { NORMAL, EVENT, FRIEND_MATCH, DRAGON_LEAGUE, TEAM_BTL };

// By id range first (team battle, dragon league, friendly match), then the event flag.
ExhibitionKind GetExhibitionKind(int32_t exhibition_id, int32_t event_flg);

enum class SymbolTap { PLAY, OPEN_RECOVERY, NONE };

// cost against the current and the maximum action points.
SymbolTap GetSymbolTap(int32_t cost, int32_t now, int32_t max);

enum class ExhibitionRoute {
  DRAGON_TOP,
  FRIEND_MATCH_TOP,
  TEAM_BTL_SELECT,
  TEAM_EDIT,
  NOTHING,
  EXHIBITION_TOP
};

// The window a chosen exhibition opens; the two flags only matter for a team battle.
ExhibitionRoute GetExhibitionRoute(int32_t exhibition_id, bool can_entry_team_btl,
                                   bool is_enter_team_btl);

// The page focused first: the remembered exhibition's, else 0; an address of exactly two
// parameters names a page by id (unknown: 0) or, negative, keeps the remembered page unless
// it holds a team battle. None without pages.
std::optional<int> ChooseExhibitionPage(const std::vector<int32_t>& page_ids, int32_t remembered_id,
                                        std::optional<int32_t> address_id);

// "until: M/d HH:mm" of an exhibition time as it arrived; empty for a time that does not read.
std::string CreateUntilText(const std::string& end_time);

}  // namespace League2Select
