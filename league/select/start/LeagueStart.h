#pragma once

// The match start: the request fields of the chosen deck, options, opponent and league or
// exhibition; the request on a queue of its own; the answer held for the match scene
// (League2SelectHolder) and the scene (or the server's scenario first) loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/record/Value.h"

class League2DeckData;
class League2UserInfoData;

namespace League2Select {

inline constexpr const char* START_LEAGUE_PATH = "web/league2/exe_start_league.php";
inline constexpr const char* START_TEAM_BTL_PATH =
    "web/league2/exe_start_league_exhibition_team_btl.php";
inline constexpr const char* START_LEAGUE_KEY = "exe_start_league";
inline constexpr float START_FADE_SPEED = 0.2f;
inline constexpr float START_INDICATOR_ALPHA = 0.5f;

struct LeagueStartChoice {
  std::shared_ptr<League2DeckData> deck;
  bool cheer_flag = false;
  int32_t play_mode = 0;
  int32_t reset_league_id = -1;
  bool is_double_try = false;
  // No opponent sends owner type and id 0.
  std::shared_ptr<League2UserInfoData> enemy;
  int32_t enemy_formation_id = 0;
  // Set in exhibition mode; league mode sends the league and division instead.
  std::optional<int32_t> exhibition_id;
  // Team battles only: the action points the client shows for the match.
  std::optional<int32_t> view_use_act;
  int32_t league_id = 0;
  int32_t division_id = 0;
};

// The fields in the order the server reads them; none (logged) without a deck or a captain.
std::optional<Dict> CreateLeagueStartFields(const LeagueStartChoice& choice);
// Team battles have a start path of their own.
const char* LeagueStartPath(const LeagueStartChoice& choice);

// Posts the start behind the busy indicator, holds the answer and loads the match scene, after
// the answer's "start_adv_id" scenario when it names one. `on_end` hears whether the answer
// came (a failed request has shown its error panel, holds nothing and loads nothing).
void SubmitLeagueStart(Dict fields, const std::string& path,
                       std::function<void(bool is_started)> on_end);

}  // namespace League2Select
