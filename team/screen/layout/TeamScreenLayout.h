// The team-edit screen's layout: its template, instantiated, and its parts found by path.
#pragma once

#include "engine/EngineFwd.h"
#include "team/screen/TeamScreen.h"

namespace Team {

struct TeamScreenLayout {
  engine::SceneObject* root = nullptr;
  TeamScreenParts parts;
};

// The screen's template and the rows of its three lists.
inline constexpr const char* kTeamScreenTemplate = "Prefabs/Team/TeamScreen";
inline constexpr const char* kFormationRowTemplate = "Prefabs/Team/FormationOne";
inline constexpr const char* kAutoEditRowTemplate = "Prefabs/Team/AutoEditOne";
inline constexpr const char* kCharaRowTemplate = "Prefabs/Team/ListOne2";

// Instantiates the screen under a new root "TeamScreen" and finds its parts: the mode buttons
// ("main"), the three lists ("right/<list>" with "list_camera" and "anchor/content"), the
// detail panel "selected_chara", the pop-ups and totals. The list rows live on the "List"
// layer, drawn by the lists' cameras, and the pop-ups on the "Dialog" layer through
// "dialog_camera"; the scene's main camera draws neither. A root of null (logged) when the
// template does not load.
TeamScreenLayout InstantiateTeamScreen();

}  // namespace Team
