// The home scene's placeholder.

#include "app/HomeScene.h"

#include "app/HomeNavigator.h"
#include "app/PlaceholderScreen.h"
#include "app/TeamSelectScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "scout/menu/screen/GachaVer5Manager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace app {

namespace {

// A button of the placeholder that loads `scene`.
void AddSceneButton(engine::SceneObject* parent, const char* layout, const char* name,
                    const char* scene) {
  // A layout that cannot be built, or has no ButtonAction, leaves the home without this button but
  // otherwise working.
  engine::SceneObject* button = engine::Instantiate(layout, parent);
  ButtonAction* action = button ? button->GetComponent<ButtonAction>() : nullptr;
  if (!action) return;  // logged
  button->SetName(name);
  // Only the pointer `scene` is captured, not the text, so callers must pass a string that lives
  // as long as the button. The calls below pass named constants.
  action->SetActionFunction([scene] {
    FadeManager::GetInstance()->LoadLevel(scene, OwnerRoomPlaceholderManager::kFadeSpeed,
                                          -OwnerRoomPlaceholderManager::kFadeSpeed, false);
  });
}

}  // namespace

void OwnerRoomPlaceholderManager::InitScene() {
  ShowPlaceholder(gameObject(), "ownerroom ホーム");
  // InitScene does not wait for this routine. It runs on over later frames, and IsStartSceneOK
  // holds the scene's start back until it sets `_navi_ready`.
  StartRoutine(ShowHomeNavigator(this, &_navi_ready), "HomeNavigator");
  // The ways on so far: the team edit and the scout screen.
  AddSceneButton(gameObject(), kTeamEditButtonTemplate, kTeamEditButton, kTeamEditScene);
  AddSceneButton(gameObject(), kScoutButtonTemplate, kScoutButton, GachaVer5Manager::kSceneName);
}

void OwnerRoomPlaceholderManager::DestoryScene() {
  // The navigator's lines and pictures are released while the manager is still whole, before the
  // base class ends the scene.
  ReleaseHomeNavigator();
  CommonManager::DestoryScene();
}

void RegisterHomeScene() {
  RegisterTeamSelectScene();
  engine::RegisterScene(kHomeSceneV5, [] {
    // Each load creates a new manager, so `_navi_ready` is false again on every visit and the
    // navigator is loaded anew.
    engine::CreateObject("CommonManager")->AddComponent<OwnerRoomPlaceholderManager>();
  });
}

}  // namespace app
