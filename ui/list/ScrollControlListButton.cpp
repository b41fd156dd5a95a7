// The arrow buttons' per-frame step: slide while held, hide the arrow at its end.
#include "ui/list/ScrollControlListButton.h"

#include "engine/scene/SceneObject.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace {

using State = ButtonAction::State;

// An unset button counts as not held, so a list may have just one arrow.
bool Held(const engine::ObjRef<ButtonAction>& button) {
  return button && button->GetState() == State::SELECT;
}

void Show(const engine::ObjRef<ButtonAction>& button, bool shown) {
  if (!button) return;
  // The press is dropped before hiding; a hidden arrow left in SELECT would still count as held
  // and keep pushing the list against its end.
  if (!shown) button->SetState(State::NONE, false);
  button->gameObject()->SetActive(shown);
}

}  // namespace

void ScrollControlListButton::SetButtons(ButtonAction* a_button_next, ButtonAction* a_button_back) {
  _button_next = a_button_next;
  _button_back = a_button_back;
}

void ScrollControlListButton::SetCamera(ScrollControlListCamera* a_list_camera) {
  _list_camera = a_list_camera;
}

void ScrollControlListButton::Update() {
  ScrollControlListCamera* camera = _list_camera.get();
  if (!camera) return;
  if (Held(_button_next)) {
    // Offsets run from 0 at the start to minus the scroll limit, so "next" is negative. Slide
    // replaces the speed, so holding gives a steady 0.2 instead of building up. Next wins when
    // both are held.
    camera->Slide({-kHoldSpeed, 0.0f});
  } else if (Held(_button_back)) {
    camera->Slide({kHoldSpeed, 0.0f});
  }
  ScrollControlList* list = camera->GetTarget();
  if (!list) return;
  // Both arrows show between the ends: a rate of 0.4 shows both, 0 hides back and 1 hides next.
  const float rate = list->GetRate().x;
  Show(_button_back, rate > 0.0f);
  Show(_button_next, rate < 1.0f);
}
