/*
 * Adds an on/off state to a button; a change updates the checkmark before the listeners run.
 */
#include "ui/control/ToggleButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(ToggleButton)

void ToggleButton::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _is_on = reader.GetBool("isOn", _is_on);
}

void ToggleButton::Start() {
  ButtonAction::Start();
  // Shows the state read from the properties without calling listeners.
  ShowCheckmark();
}

void ToggleButton::Action() {
  // The base action runs before the flip, so code it calls still reads the old state.
  ButtonAction::Action();
  SetIsOn(!_is_on);
}

void ToggleButton::SetIsOn(bool on) {
  if (on == _is_on) return;
  _is_on = on;
  ShowCheckmark();
  // A listener may add or remove listeners: call the ones held now.
  const std::vector<Listener> listeners = _listeners;
  for (const Listener& listener : listeners) listener(on);
}

void ToggleButton::ShowCheckmark() {
  if (engine::SceneObject* mark = gameObject()->Find("Checkmark")) mark->SetActive(_is_on);
}
