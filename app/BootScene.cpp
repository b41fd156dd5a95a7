/*
 * Runs the first two scenes of the program. The boot scene resets the system, shows the
 * placeholder screen and asks the scene switch for the title scene, which shows the same
 * placeholder with its own label. Each scene is registered as a function that creates a
 * "CommonManager" object and adds the scene's manager to it.
 */
#include "app/BootScene.h"

#include "app/BootReset.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "engine/scene/World.h"
#include "ui/scene/FadeManager.h"

namespace app {

namespace {

engine::SceneObject* ShowPlaceholder(engine::SceneObject* parent) {
  engine::SceneObject* screen = engine::Instantiate(kPlaceholderTemplate, parent);
  // A template that cannot be built is logged and gives null, so a caller that goes on to use the
  // screen has to check it.
  if (!screen)
    engine::LogError(std::string("boot: cannot show the placeholder screen '") +
                     kPlaceholderTemplate + "'");
  return screen;
}

}  // namespace

// Neither the boot nor the title scene waits for an install or a login.
PlaceholderManager::PlaceholderManager() {
  _install_start = false;
  _check_login = false;
}

void PlaceholderManager::ResetSystem() {
  BootReset::Run();
}

void PlaceholderManager::AwakeAfter() {
  ShowPlaceholder(gameObject());
}

void PlaceholderManager::StartScene() {
  FadeManager::GetInstance()->LoadLevel(kTitleScene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, true);
}

TitlePlaceholderManager::TitlePlaceholderManager() {
  _install_start = false;
  _check_login = false;
}

void TitlePlaceholderManager::AwakeAfter() {
  engine::SceneObject* screen = ShowPlaceholder(gameObject());
  // Each lookup passes null on, so a missing screen, child or text component just leaves the label
  // unset.
  engine::SceneObject* label = screen ? screen->Find("Loading") : nullptr;
  if (auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr)
    text->SetText("title タイトル");
}

void RegisterBootScene(const AppConfig& config) {
  // The config is captured by copy because the function runs when the scene is loaded, after this
  // call has returned.
  engine::RegisterScene(kBootScene, [config] {
    engine::SceneObject* root = engine::CreateObject("CommonManager");
    root->AddComponent<PlaceholderManager>()->SetConfig(config);
  });
  engine::RegisterScene(kTitleScene, [] {
    engine::CreateObject("CommonManager")->AddComponent<TitlePlaceholderManager>();
  });
}

}  // namespace app
