#pragma once

// Registers the league select scene "league2_select": its layout template with the scene
// manager on the root.

namespace League2Select {

void RegisterLeagueSelectScene();

}  // namespace League2Select
