#pragma once

// The team-edit scene's place in the program: registers "team_edit" (reached from the home
// scene) with the screen parts of team/screen/ plugged into its manager.

namespace app {

inline constexpr const char* kTeamEditScene = "team_edit";

void RegisterTeamSelectScene();

}  // namespace app
