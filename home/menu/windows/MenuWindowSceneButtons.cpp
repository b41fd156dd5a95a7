/*
 * Shared helpers for menu windows: a button is found by name, given an action that fades to a
 * scene, and has its child images registered. The badge and sprite helpers accept null, so a
 * missing button or slot passes through them without a check by the caller.
 */
#include "home/menu/windows/MenuWindowSceneButtons.h"

#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "home/menu/windows/MenuWindowBase.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace MenuWindowButtons {

void LoadScene(std::string_view scene) {
  FadeManager::GetInstance()->LoadLevel(std::string(scene), FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

ButtonAction2* BindSceneButton(engine::SceneObject* root, std::string_view name,
                               std::string_view scene) {
  ButtonAction2* button = MenuWindowBase::FindButton(root, name);
  if (!button) return nullptr;
  // The press comes long after this call, so the action holds its own string; the view's
  // characters may be gone by then.
  button->SetActionFunction([target = std::string(scene)] { LoadScene(target); });
  MenuWindowBase::InitBtnChildrenImage(*button);
  return button;
}

engine::SceneObject* BadgeOf(const ButtonAction2* button) {
  return button ? button->gameObject()->Find("unread_bg/notificationIcon") : nullptr;
}

// A null object or sprite leaves the slot's present picture as it is. When an object has both
// components, only the screen image changes.
void ShowSprite(engine::SceneObject* obj, const std::shared_ptr<engine::Sprite>& sprite) {
  if (!obj || !sprite) return;
  if (auto* image = obj->GetComponent<engine::UIImage>())
    image->SetSprite(sprite);
  else if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(sprite);
}

}  // namespace MenuWindowButtons
