/*
 * Opens the back-to-title window and, while a tutorial runs, moves its object to the
 * TutorialSprite layer; the caller gets null when no window was opened.
 */
#include "scout/menu/ScoutBackToTitle.h"

#include "engine/scene/Layers.h"
#include "foundation/common/CommonScene.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/window/YesNoWindow.h"

WindowBackToTitle* OpenScoutBackToTitle(CommonManager* manager) {
  WindowBackToTitle* window = WindowBackToTitle::CreateOpen(manager);
  if (window && SceneTutorialManager::GetInstance()->IsTutorialNow()) {
    CommonScene::SetLayer2(window->gameObject(), engine::Layers::NameToLayer("TutorialSprite"));
  }
  return window;
}
