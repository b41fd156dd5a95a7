#include "home/HomeScenes.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "ui/scene/SceneSwitchHooks.h"

void RegisterHomeScenes() {
  using OwnerRoomVer5::OwnerRoomVer5Manager;
  GameLib::MenuHooks::Installed().make_footer_manager = [] {
    return std::make_unique<MenuHiddenFooterManager>();
  };
  SceneSwitchHooks::Installed().owner_room_v5_start = [] {
    return OwnerRoomVer5::OwnerRoomVer5Def::ENABLE_OWNER_ROOM_VER5_START;
  };
  engine::RegisterScene(OwnerRoomVer5Manager::kSceneName, [] {
    // Without the layout (logged) the manager runs on an empty object and logs what it misses.
    engine::SceneObject* root = engine::Instantiate(OwnerRoomVer5Manager::kLayoutTemplate);
    if (!root) root = engine::CreateObject("CommonManager");
    root->SetName("CommonManager");
    root->AddComponent<OwnerRoomVer5Manager>();
  });
}
