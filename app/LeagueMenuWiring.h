#pragma once

// The start-up wiring of the league select hub's footer and menu help page: the home shell's
// footer and menu as the hub's windows set them.

namespace app {

void InstallLeagueSelectMenu();

}  // namespace app
