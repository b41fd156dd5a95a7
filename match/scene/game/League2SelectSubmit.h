#pragma once

// The league select scene's match start: posts the start request on a queue of its own, holds
// the answer for the match scene (League2SelectHolder.h) and loads "league_game2". The select
// windows that choose the deck and the options are not built; their caller hands the fields.

#include <functional>

#include "foundation/record/Value.h"

namespace League2Select {

inline constexpr const char* START_LEAGUE_PATH = "web/league2/exe_start_league.php";
inline constexpr const char* START_LEAGUE_KEY = "exe_start_league";
inline constexpr float START_FADE_SPEED = 0.2f;

// `fields` in the order the server reads them ("deck_data_json", "cheer_flag", "play_mode",
// ...). `on_end` hears whether the answer came (a failed request has shown its error panel).
void SubmitLeagueStart(Dict fields, std::function<void(bool is_started)> on_end);

}  // namespace League2Select
