// The ring scroller: items on an ellipse around its object, turned by dragging around the
// centre, with a decaying free turn after a flick and a snap to the nearest slot otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// Item i sits at angle i * _rotate + the ring's turn, on radii `_radius`. The ring's turn is
// held here (degrees about z) and tweened under the name "Rotate"; the object follows it each
// frame. Angles around the centre come from the pointer through the main camera.
class RingScroll : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kSnapOffset = 76.5f;
  static constexpr float kDragDeadZone = 2.0f;   // degrees a drag must turn before it counts
  static constexpr float kFlickStep = 0.5f;      // degrees in the last frame that make a flick
  static constexpr float kFlickSpeedMax = 4.0f;  // degrees per frame at the start of a free turn
  static constexpr int kFreeTurnFrames = 60;
  static constexpr float kSnapDegreesPerSecond = 100.0f;

  void Awake() override;
  void Update() override;
  // "list" (the items' paths, below the object or from the scene's top with a leading "/"),
  // "rotate", "radius".
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnPointerDown(const engine::PointerEvent& /*event*/) override { DragStart(); }
  void OnPointerDrag(const engine::PointerEvent& /*event*/) override { Drag(); }
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { DragRelease(); }

  // The items are given by the scene; a run-time add is not supported.
  void Add(engine::SceneObject* /*obj*/) {}
  void SetList(const std::vector<engine::SceneObject*>& a_list);
  void SetRotate(float a_rotate) { _rotate = a_rotate; }
  void SetRadius(engine::Vec2 a_radius) { _radius = a_radius; }

  void DragStart();
  void Drag();
  void DragRelease();
  // The same with the pointer in world units given.
  void DragStartAt(engine::Vec2 a_pointer);
  void DragAt(engine::Vec2 a_pointer);
  void DragReleaseAt(engine::Vec2 a_pointer);

  // An angle snapped to offset + k * snap_angle, in 0..360; exactly half a step is kept.
  static float SnapAngle(float angle, float snap_angle, float offset);
  // How far the current drag has turned, degrees.
  float GetMoveRotate() const;
  // The ring's turn, degrees.
  float GetRotation() const { return _rotation; }
  void SetRotation(float a_degrees) { _rotation = a_degrees; }
  float GetMoveAngle() const { return _move_angle; }
  int GetFreeTurnFramesLeft() const { return _move_angle_stop_couter; }
  bool IsSnapping() const;

 private:
  float AngleOf(engine::Vec2 a_point) const;
  void LayOut();

  float _rotation = 0.0f;  // the holder's turn
  engine::Vec2 _touch_pos;
  float _touch_rotation = 0.0f;
  engine::Vec2 _move_pos;
  float _move_angle = 0.0f;
  float _move_angle_max = 0.0f;
  float _move_angle_stop = 0.0f;
  int _move_angle_stop_couter = 0;
  float _rotate = 22.5f;
  engine::Vec2 _radius{5.0f, 3.0f};
  std::vector<engine::ObjRef<engine::SceneObject>> _list;
  std::vector<std::string> _list_paths;
};
