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
  // The ways on so far: the team edit and the scenario selection.
  AddSceneButton(kTeamEditButtonTemplate, kTeamEditButton, kTeamEditScene);
  AddSceneButton(kScenarioSelectButtonTemplate, kScenarioSelectButton, kScenarioSelectScene);
}

void OwnerRoomPlaceholderManager::AddSceneButton(const char* layout, const char* name,
                                                 const char* scene) {
  engine::SceneObject* button = engine::Instantiate(layout, gameObject());
  ButtonAction* action = button ? button->GetComponent<ButtonAction>() : nullptr;
  if (!action) return;  // logged
  button->SetName(name);
  const std::string target = scene;
  action->SetActionFunction(
      [target] { FadeManager::GetInstance()->LoadLevel(target, kFadeSpeed, -kFadeSpeed, false); });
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
