// The home scene's placeholder.

#include "app/HomeScene.h"

#include "app/HomeNavigator.h"
#include "app/PlaceholderScreen.h"
#include "app/TeamSelectScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace app {

void OwnerRoomPlaceholderManager::InitScene() {
  ShowPlaceholder(gameObject(), "ownerroom ホーム");
  StartRoutine(ShowHomeNavigator(this, &_navi_ready), "HomeNavigator");
  // The one way on so far: the team edit.
  engine::SceneObject* button = engine::Instantiate(kTeamEditButtonTemplate, gameObject());
  ButtonAction* team_edit = button ? button->GetComponent<ButtonAction>() : nullptr;
  if (!team_edit) return;  // logged
  button->SetName(kTeamEditButton);
  team_edit->SetActionFunction([] {
    FadeManager::GetInstance()->LoadLevel(kTeamEditScene, kFadeSpeed, -kFadeSpeed, false);
  });
}

void OwnerRoomPlaceholderManager::DestoryScene() {
  ReleaseHomeNavigator();
  CommonManager::DestoryScene();
}

void RegisterHomeScene() {
  RegisterTeamSelectScene();
  engine::RegisterScene(kHomeSceneV5, [] {
    engine::CreateObject("CommonManager")->AddComponent<OwnerRoomPlaceholderManager>();
  });
}

}  // namespace app
