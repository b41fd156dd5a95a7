#pragma once

// Small writes the growth pages make to their bound objects, each safe on an unbound field.

#include <functional>
#include <memory>
#include <string>

#include "chara/detail/ViewParts.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction.h"

namespace Chara::Growth {

inline void SetText(const engine::ObjRef<engine::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

inline void OnTap(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (button) button->SetActionFunction(std::move(action));
}

// Shows the picture, or hides the renderer without one.
inline void SetIcon(const engine::ObjRef<engine::SpriteRenderer>& icon,
                    std::shared_ptr<engine::Sprite> sprite) {
  if (!icon) return;
  icon->gameObject()->SetActive(sprite != nullptr);
  icon->SetSprite(std::move(sprite));
}

}  // namespace Chara::Growth
