// The home scene's placeholder.

#include "app/HomeScene.h"

#include "app/PlaceholderScreen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace app {

void OwnerRoomPlaceholderManager::InitScene() {
  ShowPlaceholder(gameObject(), "ownerroom ホーム");
}

void RegisterHomeScene() {
  engine::RegisterScene(kHomeSceneV5, [] {
    engine::CreateObject("CommonManager")->AddComponent<OwnerRoomPlaceholderManager>();
  });
}

}  // namespace app
