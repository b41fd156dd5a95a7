#pragma once

// The home scene until the owner's room exists: the placeholder screen, labelled.

#include "core/scene/CommonManager.h"

namespace app {

// The name every caller asks for, and the scene the scene switch turns it into.
inline constexpr const char* kHomeScene = "ownerroom";
inline constexpr const char* kHomeSceneV5 = "ownerroom_v5";
// The home placeholder's button to the team edit.
inline constexpr const char* kTeamEditButton = "btn_team_edit";
inline constexpr const char* kTeamEditButtonTemplate = "Boot/TeamEditButton";
// And to the scout screen.
inline constexpr const char* kScoutButton = "btn_scout";
inline constexpr const char* kScoutButtonTemplate = "Boot/ScoutButton";

// Runs with the install and the login on, as every scene after the download: its start-up
// chain logs the player in and counts as succeeded before the screen shows.
class OwnerRoomPlaceholderManager : public CommonManager {
 public:
  static constexpr float kFadeSpeed = 0.2f;
  // After the start-up chain: the screen means the player is logged in.
  void InitScene() override;
  // Once the navigator stands (HomeNavigator.h).
  bool IsStartSceneOK() override { return _navi_ready; }
  void DestoryScene() override;
  // Already home: the back key stays.
  void BackButtonFuncSub() override {}

 private:
  bool _navi_ready = false;
};

// Registers the scene "ownerroom_v5" on the current Engine, and the team edit it leads to.
void RegisterHomeScene();

}  // namespace app
