// Links the match presentation's template component types.
#pragma once

namespace LeagueGame2 {

// The match screen's, half time's and their pop-ups' component types (the battle display, the
// skill cut-in panel, the skill and team lists, the substitution window, its tiles and bench
// slots), with the UI, display and team kits' types their templates use; called by the app and
// by the folder's tests (calling it again does nothing).
void RegisterMatchComponents();

}  // namespace LeagueGame2
