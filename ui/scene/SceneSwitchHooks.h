// Callbacks the scene switch calls into higher subsystems without depending on them.
#pragma once

// What the scene switch needs of subsystems above the UI kit (home shell, navigator, display
// kit). Each installs its member at start-up; an empty member stands in as noted.

#include <functional>

struct SceneSwitchHooks {
  // OwnerRoomVer5Def::ENABLE_OWNER_ROOM_VER5_START: "ownerroom" goes to "ownerroom_v5".
  // Empty: on.
  std::function<bool()> owner_room_v5_start;
  // SerifDataManager::ReleaseInvalidData: frees line data no longer valid. Empty: nothing.
  std::function<void()> release_invalid_serif_data;
  // NaviChara::DisableChara: hides the navigator heroines. Empty: nothing.
  std::function<void()> disable_navi_chara;
  // DelaySprite::StartNewScene: pictures loaded from now on belong to the next scene.
  // Empty: nothing.
  std::function<void()> delay_sprite_start_new_scene;

  static SceneSwitchHooks& Installed();
};
