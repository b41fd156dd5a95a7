#pragma once

// Small writes the growth pages make to their bound objects, each safe on an unbound field.

#include <functional>
#include <string>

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

inline void Show(const engine::ObjRef<ButtonAction>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace Chara::Growth
