/*
 * Installs the footer manager factory and the start-up switch as hooks, then registers the home
 * scene under the manager's own scene name and layout.
 */
#include "home/HomeScenes.h"

#include <memory>

#include "home/ManagerScene.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "ui/scene/SceneSwitchHooks.h"

void RegisterHomeScenes() {
  using OwnerRoomVer5::OwnerRoomVer5Manager;
  GameLib::MenuHooks::Installed().make_footer_manager = [] {
    return std::make_unique<MenuHiddenFooterManager>();
  };
  // The flag is read when the hook is called, not when it is installed.
  SceneSwitchHooks::Installed().owner_room_v5_start = [] {
    return OwnerRoomVer5::OwnerRoomVer5Def::ENABLE_OWNER_ROOM_VER5_START;
  };
  RegisterManagerScene<OwnerRoomVer5Manager>(OwnerRoomVer5Manager::kSceneName,
                                             OwnerRoomVer5Manager::kLayoutTemplate);
}
