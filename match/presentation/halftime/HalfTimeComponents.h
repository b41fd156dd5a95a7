// Links the template component types of half time and of the match's substitution, shoot-out
// and command templates.
#pragma once

namespace LeagueHalfTime2 {

// The substitution window, its tiles and bench slots, with the team folder's (the half-time
// detail panels) and the UI and display kits' types those templates use; called by the app and
// by the tests (calling it again does nothing).
void RegisterHalfTimeComponents();

}  // namespace LeagueHalfTime2
