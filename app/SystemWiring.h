#pragma once

namespace app {

struct AppConfig;

// The one start-up wiring place: links the template component types of every library and
// installs the hooks through which the lower libraries reach the higher ones (identity and
// pending marks for the request runner, the game manager's panels, the request pool, the UI
// and display kits), plus the settings the command line and environment give (server base
// URLs, launch link, user-file password). Call once, before the boot scene loads; a second
// call installs the same again.
void InstallSystemWiring(const AppConfig& config);

}  // namespace app
