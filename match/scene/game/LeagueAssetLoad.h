#pragma once

// The match's start-up asset loads as the match sees them: the list of what one start
// response needs (sprite animations, the pitch background, icons, cut-ins, voices, league
// character data) and the loader the screen installs (`LeagueGame2::SetAssetLoad`). A headless
// match has no loader, loads nothing and never waits.

#include <cstdint>
#include <string>
#include <vector>

#include "match/scene/start/LeagueStartData.h"

namespace LeagueGame2 {

struct LeagueAssetLoadItem {
  enum class Kind {
    // The match's sprite animations.
    LEAGUE_SSP_ALL,
    // The pitch background set `id`.
    LEAGUE_BG,
    // The central manager's icons of the owned cards.
    OWNED_CHARA_ICONS,
    CHARA_ICON,
    CHARA_CUTIN_TO_DISK,
    // Voice set `type` of heroine `id`.
    CHARA_VOICE,
    // The costume voice set of heroine `id`.
    CHARA_VOICE3,
    // The league bundle of a commentator.
    CHARA_LEAGUE,
    // The central manager's league character data of heroine `id`.
    CHARA_LEAGUE_DATA,
  };
  Kind kind = Kind::LEAGUE_SSP_ALL;
  int32_t id = 0;
  int32_t pose = 0;
  int32_t costume = 0;
  int32_t type = 0;
  bool operator==(const LeagueAssetLoadItem&) const = default;
};

// Every load of a start, in start order: the sprite animations, the background, the owned
// icons; each card of the user's then of the opponent's deck (its icon only for the opponent
// and rented cards; the cut-in, an opponent's costume 0 as 99; voice set 2; the costume
// voices); both commentators (league bundle, voice set 2); the league data of every card's
// heroine, the user's first.
std::vector<LeagueAssetLoadItem> GetLeagueAssetLoadList(const LeagueStartData& start);

class LeagueAssetLoad {
 public:
  virtual ~LeagueAssetLoad() = default;
  // Starts every item under the key; they run together.
  virtual void StartLoad(const std::vector<LeagueAssetLoadItem>& items,
                         const std::string& ctrl_key) = 0;
  // Every started item has ended (a missing optional one counts as ended).
  virtual bool IsLoadEnd() const = 0;
  virtual void Release(const std::string& ctrl_key) = 0;
};

}  // namespace LeagueGame2
