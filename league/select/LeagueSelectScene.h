#pragma once

// Registers the league select scene "league2_select": its layout template with the scene
// manager on the root, the window makers and the template component types.

namespace League {

// The template component types of the League namespace (the notice pop-up).
void LinkLeagueComponents();

}  // namespace League

namespace League2Select {

// The template component types of this folder.
void RegisterLeagueSelectComponents();
// The makers of the windows this folder builds, by class name.
void RegisterLeagueSelectWindows();
// Both, and the scene.
void RegisterLeagueSelectScene();

}  // namespace League2Select
