/*
 * Finds buttons and the paging scroll by their paths in a window's layout and hooks them up,
 * skipping whatever the layout lacks.
 */
#include "league/select/windows/SymbolCarousel.h"

#include "engine/io/Log.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {

ButtonAction* ButtonAt(engine::SceneObject* base, std::string_view path) {
  engine::SceneObject* obj = base ? base->Find(path) : nullptr;
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

ScrollControl* BindSymbolCarousel(engine::SceneObject* wnd, const std::string& camera_path,
                                  std::string_view wnd_name) {
  engine::SceneObject* scroll_obj = wnd->Find(camera_path);
  if (!scroll_obj) {
    engine::LogWarning(std::string(wnd_name) + ": no \"" + camera_path + "\" in the layout");
    return nullptr;
  }
  auto* carousel = scroll_obj->GetOrAddComponent<ScrollControl>();
  // ButtonAt can give null for either arrow; both results are passed on as they are, left first.
  carousel->RegButton({ButtonAt(scroll_obj, "Interface/Csr/Csr_L/arrow"),
                       ButtonAt(scroll_obj, "Interface/Csr/Csr_R/arrow")});
  return carousel;
}

void WireSceneButton(engine::SceneObject* wnd, std::string_view path, const char* address) {
  ButtonAction* button = ButtonAt(wnd, path);
  if (!button) return;
  // The closure keeps the address pointer itself, not a copy of the text, so the string must
  // outlive the button, as a literal does.
  button->SetActionFunction([address] {
    if (auto* fade = FadeManager::GetInstance()) {
      fade->LoadLevel(address, FadeManager::FADE_SPEED_DEF, -FadeManager::FADE_SPEED_DEF, false);
    }
  });
}

}  // namespace League2Select
