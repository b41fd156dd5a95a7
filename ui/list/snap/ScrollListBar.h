// The draggable thumb of the snapping list camera.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ScrollListCamera;

// A button that moves between the track ends `_obj_min` (rate 0) and `_obj_max` (rate 1) and
// scrolls its camera while dragged. Releasing it never fires it.
class ScrollListBar : public ButtonAction {
 public:
  void Start() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& /*event*/) override {}

  void SetTrack(ScrollListCamera* a_camera, float a_length, engine::SceneObject* a_obj_min,
                engine::SceneObject* a_obj_max);
  void SetPos(float rate);
  float GetRateY(engine::Vec3 pos) const;
  float GetRateX(engine::Vec3 pos) const;

 private:
  engine::Vec2 Pointer() const;

  engine::ObjRef<ScrollListCamera> _camera;
  float _length = 0.0f;
  engine::ObjRef<engine::SceneObject> _obj_min;
  engine::ObjRef<engine::SceneObject> _obj_max;
  engine::Vec2 _click_pos;
  engine::Vec2 _slide_pos;
  float _rate = 0.0f;
  engine::Vec2 _offset;
};
