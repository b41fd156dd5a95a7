// The error panel button: its visibility and running its action on a tap.
#include "net/panel/ErrorPanelButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(ErrorPanelButton)

void ErrorPanelButton::SetVisible(bool visible) {
  gameObject()->SetActive(visible);
}

void ErrorPanelButton::Action_() {
  // A copy: the action may replace itself or destroy the panel.
  if (Callback action = _action) action();
}

void ErrorPanelButton::OnPointerUpAsButton(const engine::PointerEvent&) {
  if (isActiveAndEnabled()) Action_();
}
