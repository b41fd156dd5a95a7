#include "debug/tools/DebugPinchInterface.h"

#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"
#include "ui/touch/Pinch.h"

void DebugPinchInterface::Awake() {
  ChildRef::Resolve(_button_reset, gameObject(), _reset_path);
  ChildRef::Resolve(_button_rotate, gameObject(), _rotate_path);
  ChildRef::Resolve(_pinch, gameObject(), _pinch_path);
  engine::ObjRef<DebugPinchInterface> self(this);
  if (ButtonAction* reset = _button_reset.get()) {
    reset->SetActionFunction([self] {
      if (self) self->OnReset();
    });
  }
  if (ButtonAction* rotate = _button_rotate.get()) {
    rotate->SetActionFunction([self] {
      if (self) self->OnRotate();
    });
  }
}

void DebugPinchInterface::ReadProperties(const engine::PropertyReader& reader) {
  _reset_path = reader.GetString("buttonReset", "");
  _rotate_path = reader.GetString("buttonRotate", "");
  _pinch_path = reader.GetString("pinch", "");
}

void DebugPinchInterface::OnReset() {
  if (Pinch* pinch = _pinch.get()) pinch->Reset();
  SetContentTurn(0.0f);
  _rotate_flg = false;
}

void DebugPinchInterface::OnRotate() {
  SetContentTurn(_rotate_flg ? 0.0f : 90.0f);
  _rotate_flg = !_rotate_flg;
}

// The zoomed content is the pinch's scaled parent.
void DebugPinchInterface::SetContentTurn(float degrees) {
  Pinch* pinch = _pinch.get();
  if (engine::SceneObject* content = pinch ? pinch->GetParent() : nullptr) {
    content->SetLocalEulerZ(degrees);
  }
}

PITCH_REGISTER_COMPONENT(DebugPinchInterface)
