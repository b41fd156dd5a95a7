/*
 * Passes a row button's touches on to the list camera as well, so one finger can press the row or
 * scroll the list. Each pointer handler runs the button's own handling first and then the
 * camera's, which is skipped when there is no camera.
 */
#include "ui/list/snap/ScrollListRowButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/list/ScrollControlListCamera.h"

void ScrollListRowButton::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("camera", _camera);
}

void ScrollListRowButton::OnPointerDown(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDown(event);
  if (ScrollControlListCamera* camera = _camera.get()) camera->DragStart();
}

void ScrollListRowButton::OnPointerUp(const engine::PointerEvent& event) {
  ButtonAction::OnPointerUp(event);
  if (ScrollControlListCamera* camera = _camera.get()) camera->DragRelease();
}

void ScrollListRowButton::OnPointerDrag(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDrag(event);
  ScrollControlListCamera* camera = _camera.get();
  if (!camera) return;
  // Drops the press only; Drag below still runs, so the touch goes on scrolling.
  if (GetState() != State::NONE && camera->IsButtonOutY(kOutRange)) SetState(State::NONE, false);
  camera->Drag();
}

PITCH_REGISTER_COMPONENT(ScrollListRowButton)
