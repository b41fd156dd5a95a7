// Pinch zoom and one-finger pan of a view (a scaled parent and a moved child), with a short
// inertia after the release; PinchButtonAction passes a button's touches on to the view.
#pragma once

// Template properties of Pinch: "parent", "child" (child paths), "rateMin", "rateMax",
// "inertia". PinchButtonAction: "pinch" (path from the scene root to the Pinch's object).

#include <string>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class Pinch : public engine::Component, public engine::PointerHandler {
 public:
  enum class INPUT_STATUS { NONE = -1, START = 0, DRAG = 1, PINCH = 2 };

  bool InertiaFlag() const { return _inertia_flag; }
  void SetInertiaFlag(bool on) { _inertia_flag = on; }
  int GetTouchCount() const;
  void TapStart();
  void TapUpdate();
  void TapRelease() { _input_status = INPUT_STATUS::NONE; }
  void StartDrag();
  void StartPinch();
  void SetPinchRate(float a_rate);
  float pinchRate() const { return _pinch_rate; }
  void SetPinchRateLimit(float a_min, float a_max);
  // Each axis outside the allowed rectangle keeps the child's value and sets its flag.
  void SetPinchPos(engine::Vec3 a_pos, bool& a_x_limit, bool& a_y_limit);
  // The rectangle the view may show; the child moves opposite to it.
  void SetChildRect(engine::Rect rc);
  // The world point in the viewport coordinates of the view's camera.
  engine::Vec3 SetChildRect(engine::Vec3 worldPt) const;
  void SetPos(engine::Vec3 v);
  void Reset();
  void AddChild(engine::SceneObject* addObj);
  engine::SceneObject* GetParent() const { return _obj_parent.get(); }
  engine::SceneObject* GetChild() const { return _obj_child.get(); }
  void SetObjects(engine::SceneObject* parent, engine::SceneObject* child);
  void SetCamera(engine::Camera* camera) { _camera = camera; }
  engine::Vec2 convertCenter(engine::Vec2 po) const;
  bool IsButtonOut(float a_range) const;
  bool IsButtonOutX(float a_range) const;
  bool IsButtonOutY(float a_range) const;
  INPUT_STATUS status() const { return _input_status; }
  engine::Rect childRect() const { return _rect; }

  // release, press, drag
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void Awake() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Camera* ViewCamera() const;
  engine::Vec3 PointerWorld() const;
  float TouchSpan() const;
  // The zoom a drag divides by: 1 until a rate has been set.
  float DragRate() const { return _pinch_rate > 0.0f ? _pinch_rate : 1.0f; }
  void StepInertia();

  engine::ObjRef<engine::SceneObject> _obj_parent;
  engine::ObjRef<engine::SceneObject> _obj_child;
  engine::ObjRef<engine::Camera> _camera;
  INPUT_STATUS _input_status = INPUT_STATUS::NONE;
  INPUT_STATUS _input_status_next = INPUT_STATUS::NONE;
  float _pinch_length = 0.0f;
  engine::Vec3 _pinch_scale{1.0f, 1.0f, 1.0f};
  engine::Vec3 _drag_point;
  engine::Vec3 _drag_position;
  engine::Rect _rect{-1000.0f, -1000.0f, 2000.0f, 2000.0f};
  float _pinch_rate_min = 0.5f;
  float _pinch_rate_max = 5.0f;
  float _move_count_max = 15.0f;
  engine::Vec3 _point_now;
  engine::Vec3 _move;
  float _move_count = 0.0f;
  float _pinch_rate = 0.0f;
  bool _inertia_flag = true;
  std::string _parent_path, _child_path;
};

class PinchButtonAction : public ButtonAction {
 public:
  void SetPinch(Pinch* a_pinch) { _pinch = a_pinch; }

  void Action() override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerOver(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<Pinch> _pinch;
  std::string _pinch_path;
};
