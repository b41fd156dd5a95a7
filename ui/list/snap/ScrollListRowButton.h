// A button on a row of a scroll list that also drags the list: a press starts the list
// camera's drag, and once the finger leaves the row vertically the press is dropped and the
// touch only scrolls.
#pragma once

#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlListCamera.h"

class ScrollListRowButton : public ButtonAction {
 public:
  // How far (in the camera's view) the finger may leave the row before the press is dropped.
  static constexpr float kOutRange = 0.1f;

  // Template property "camera" (path of the list camera; optional).
  void ReadProperties(const engine::PropertyReader& reader) override;
  // Without a camera the button handles its touches alone.
  void SetListCamera(ScrollControlListCamera* camera) { _camera = camera; }
  ScrollControlListCamera* GetListCamera() const { return _camera.get(); }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;

 private:
  engine::ObjRef<ScrollControlListCamera> _camera;
};
