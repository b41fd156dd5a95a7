// The camera component of a scroll list: turns drags into scrolling, with inertia after the
// release and a spring-back when the content was pulled beyond an end.
#pragma once

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ScrollControlList;

// Sits on the object of the camera that shows one list. States: idle, dragging, sliding
// (a per-frame geometric decay of the release speed) and springing back (constant speed to
// the nearest end). A press ends a slide or a spring-back. Speeds are world units per frame;
// positions are the list's scroll offsets. Without a list every operation does nothing.
//
// The camera's own view area takes drags and wheel steps whatever its template carries: a
// press there that no touch area or row forwarded, and that nothing takes for itself (a
// window's camera drawn after the list's, a button or another list's touch area under the
// list; a page carousel under it shares the press), is followed
// until its release; a row button pressed by it loses its press once the finger has moved
// the list. A snapping camera (ScrollListCamera) on the same object keeps the touches.
class ScrollControlListCamera : public engine::Component,
                                public engine::PointerHandler,
                                public engine::ScrollHandler {
 public:
  void Update() override;
  // A collider on this object is the touch area for the empty parts of the list.
  void OnPointerDown(const engine::PointerEvent& /*event*/) override { DragStart(); }
  void OnPointerDrag(const engine::PointerEvent& /*event*/) override { Drag(); }
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { DragRelease(); }
  // A wheel step over that area moves the list by one row, stopping at its ends.
  void OnScroll(const engine::PointerEvent& event, engine::Vec2 delta) override;
  // Whether a press or wheel step at the screen point (px, origin lower left) is the list's:
  // inside the view and not taken by anything over it.
  bool ViewTakesPointer(engine::Vec2 screen) const;

  void SetTarget(ScrollControlList* a_scroll_target);
  ScrollControlList* GetTarget() const { return _scroll_list.get(); }
  // The engine camera on this object, or null.
  engine::Camera* ViewCamera() const;

  // Touch handlers; the pointer comes from the main camera. Rows forward theirs here too.
  void DragStart();
  void Drag();
  void DragRelease();
  // The same with the pointer in world units given.
  void DragStartAt(engine::Vec3 a_pointer);
  void DragAt(engine::Vec3 a_pointer);
  void DragReleaseAt(engine::Vec3 a_pointer);
  bool IsDragging() const { return _drag; }

  // The displacement the drag asks for.
  engine::Vec2 GetSlide() const;
  bool IsButtonOutY(float range) const;
  bool IsButtonOutX(float range) const;
  // Whether the current drag pulls past a vertical end beyond the margin (noting the
  // spring-back target); the stored drag target stays unclamped.
  bool ChkThisCameraLimitY();

  void Slide(engine::Vec2 a_speed);
  bool GetSlideState() const { return _slide_flg; }
  void ResetSlideParam();
  void SuspendFocus() { _focus_flg = false; }
  void ResumeFocus();
  bool GetFocusState() const { return _focus_flg; }

  // The camera's viewport (the engine camera on this object; nothing without one).
  void ScrollStart();
  void ScrollEnd() { ResetCameraRect(); }
  void SetCameraRect(engine::Rect a_rect);
  // x and width from the arguments (or the main camera's viewport), y and height kept.
  void SetCameraWidth(float a_x, float a_width);
  void SetCameraWidth();
  void ResetCameraRect();

  void SetSlideDeceleration(float a_deceleration) { _slide_deceleration = a_deceleration; }
  void SetSlideAllowance(float a_allowance) { _slide_allowance = a_allowance; }
  void SetFocusSpeed(engine::Vec2 a_speed) { _focus_speed = a_speed; }
  void SetFocusMargin(engine::Vec2 a_margin) { _focus_margin = a_margin; }

  // Clamp an offset in place to the list's ends plus the margin; true when clamped. They set
  // the list's focus flag and the spring-back target while beyond an end.
  bool CheckLimitY(float& a_y, engine::Vec2 a_margin);
  bool CheckLimitX(float& a_x, engine::Vec2 a_margin);

 private:
  // The view area's share of the frame's input (see the class comment).
  void FollowViewArea();
  void DropRowPress() const;

  engine::Vec3 _base_pos;
  engine::Vec3 _move_pos;
  engine::Vec3 _start_pos;
  engine::Vec3 _end_pos;
  bool _drag = false;
  engine::ObjRef<ScrollControlList> _scroll_list;
  bool _slide_flg = false;
  engine::Vec2 _slide_speed;
  float _slide_deceleration = 0.95f;
  float _slide_allowance = 0.005f;
  bool _focus_flg = false;
  engine::Vec2 _focus_target;
  engine::Vec2 _focus_speed;
  engine::Vec2 _focus_margin;
  bool _view_drag = false;  // the drag began on the view area, not through a handler
  int _wheel_frame = -1;    // the frame whose wheel steps reached OnScroll
};

// A touch area behind a list's rows (a child of the list camera's object with a collider):
// its drags scroll the list, and the wheel reaches the camera above it, while buttons on the
// rows, nearer the camera, keep their taps.
class ScrollControlListTouch : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  ScrollControlListCamera* Camera() const;
};
