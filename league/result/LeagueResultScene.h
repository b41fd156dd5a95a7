#pragma once

namespace League2Result {

// Registers the scene "league2_result" and installs the result hand-off in the match scene's
// and the league select's hooks; app/SystemWiring.cpp calls it.
void RegisterLeagueResultScene();

}  // namespace League2Result
