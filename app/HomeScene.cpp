// The home scene's placeholder.

#include "app/HomeScene.h"

#include "app/PlaceholderScreen.h"
#include "app/TeamSelectScene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "team/edit/scene/PlaceholderArt.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace app {

void OwnerRoomPlaceholderManager::InitScene() {
  ShowPlaceholder(gameObject(), "ownerroom ホーム");
  // The one way on so far: the team edit.
  ButtonAction* team_edit = Team::PlaceholderArt::Button(
      gameObject(), kTeamEditButton, "TEAM EDIT", engine::Vec3{4.4f, -2.7f, -1.0f},
      engine::Vec2{1.8f, 0.55f}, engine::Color{0.16f, 0.42f, 0.75f}, 20);
  team_edit->SetActionFunction([] {
    FadeManager::GetInstance()->LoadLevel(kTeamEditScene, kFadeSpeed, -kFadeSpeed, false);
  });
}

void RegisterHomeScene() {
  RegisterTeamSelectScene();
  engine::RegisterScene(kHomeSceneV5, [] {
    engine::CreateObject("CommonManager")->AddComponent<OwnerRoomPlaceholderManager>();
  });
}

}  // namespace app
