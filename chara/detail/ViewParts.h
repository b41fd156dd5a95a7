#pragma once

// Small writes the character screens make to their bound objects, each safe on an unbound
// field (showing or hiding one is `engine::SetShown`, engine/scene/Shown.h). A file takes the
// ones it uses into its own scope with `using Parts::Text;` and so on.

#include <functional>
#include <string>

#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction.h"

namespace Chara::Parts {

inline void Text(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The press runs `action`, with no decision sound of its own.
inline void Bind(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(action));
}

}  // namespace Chara::Parts
