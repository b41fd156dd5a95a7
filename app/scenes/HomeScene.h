#pragma once

// The home scene's place in the program: the home of home/ registered with the team edit its
// team window leads to, and what the home asks of the scene tutorials.

#include <string>

namespace app {

// The name every caller asks for, and the scene the scene switch turns it into.
inline constexpr const char* kHomeScene = "ownerroom";
inline constexpr const char* kHomeSceneV5 = "ownerroom_v5";
// The home's navigator and the menu footer's team button, by path.
inline constexpr const char* kHomeNaviPath = "CommonManager/NaviCharaSerif_ownerroom_ver5";
inline constexpr const char* kTeamButtonPath =
    "MenuVer5Canvas(Clone)/MenuVer5(Clone)/MenuFooter/FooterMenu_bg/button_team";
// The team window's team-edit button, once the team button opened the window.
inline constexpr const char* kTeamEditButtonPath =
    "MenuVer5Canvas(Clone)/MenuVer5(Clone)/SubMenu/MenuWindowTeam(Clone)/window/button_edit";
// The side bar's shortcut to the scenario selection.
inline constexpr const char* kScenarioButtonPath =
    "MenuVer5Canvas(Clone)/MenuVer5(Clone)/MenuNotification/FooterMenu_bg/button_scenario/"
    "button_content";

// The home is the active scene, its start-up chain succeeded, its own set-up is done and no
// scene switch runs.
bool IsHomeAtRest();
// The home's notification queue has shown each of its kinds once this visit (or the visit
// runs none); until then it may open the notice list, the big banners and its notices.
bool IsHomeNotificationPassDone();
// Registers "ownerroom_v5" on the current Engine, and the team edit it leads to.
void RegisterHomeScene();
// A help page in the help dialog above every window, closed by its button or the back key.
void OpenHelpDialog(const std::string& path);
// The home's hooks: the scene tutorials' list and record.
void InstallHomeHooks();

}  // namespace app
