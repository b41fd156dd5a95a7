// Zoom, pan and inertia of the pinch view, and its button.
#include "ui/touch/Pinch.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "ui/touch/ChildRef.h"

// Turns touches into a zoom of the parent and a pan of the child. A press enters through TapStart,
// moves go through TapUpdate, which picks drag or pinch from the finger count, and the release
// sets the status to NONE, after which Update lets the last drag step glide out. StartDrag and
// StartPinch record the anchors that later updates measure from. The two objects come from Awake
// or SetObjects, and a missing one is skipped. PinchButtonAction feeds its own pointer events into
// the same three Tap calls.
int Pinch::GetTouchCount() const {
  const engine::Input* in = engine::Engine::CurrentInput();
  return in ? in->touchCount() : 0;
}

// With neither an own nor a main camera this is null; convertCenter and the viewport conversion
// then answer a default vector.
engine::Camera* Pinch::ViewCamera() const {
  engine::Camera* cam = _camera.get();
  return cam ? cam : engine::Camera::main();
}

engine::Vec3 Pinch::PointerWorld() const {
  return Common::GetMousePosition(ViewCamera());
}

// Distance between the first two touches, 0 with fewer than two: touches at (0, 0) and (30, 40)
// give 50. A third finger is ignored.
float Pinch::TouchSpan() const {
  const engine::Input* in = engine::Engine::CurrentInput();
  if (!in || in->touchCount() < 2) return 0.0f;
  const engine::Vec2 a = in->GetTouch(0).position, b = in->GetTouch(1).position;
  return std::hypot(a.x - b.x, a.y - b.y);
}

void Pinch::TapStart() {
  _input_status = INPUT_STATUS::START;
  _move = {};
  _move_count = 0.0f;
  TapUpdate();
}

// A change of finger count passes through _input_status_next and takes effect in the same call, so
// a single finger is already dragging when TapStart returns. Three or more fingers switch nothing,
// and the current mode goes on. After the release the status is NONE and the call returns at once.
void Pinch::TapUpdate() {
  const int n = GetTouchCount();
  switch (_input_status) {
    case INPUT_STATUS::START:
      if (n == 1) StartDrag();
      if (n == 2) StartPinch();
      break;
    case INPUT_STATUS::DRAG:
      if (n == 0) _input_status_next = INPUT_STATUS::START;
      if (n == 2) StartPinch();
      break;
    case INPUT_STATUS::PINCH:
      if (n == 0) _input_status_next = INPUT_STATUS::START;
      if (n == 1) StartDrag();
      break;
    case INPUT_STATUS::NONE:
      return;
  }
  if (_input_status_next != INPUT_STATUS::NONE) {
    _input_status = _input_status_next;
    _input_status_next = INPUT_STATUS::NONE;
  }
  // A starting length of 0 cannot be divided by, so such a pinch leaves the zoom alone. Otherwise
  // the finger ratio multiplies the scale held at the start: a span of 300 after 200 at scale 1.5
  // gives 2.25.
  if (_input_status == INPUT_STATUS::PINCH && _pinch_length > 0.0f) {
    SetPinchRate(TouchSpan() / _pinch_length * _pinch_scale.x);
  } else if (_input_status == INPUT_STATUS::DRAG) {
    engine::SceneObject* child = _obj_child.get();
    if (!child) return;
    _point_now = PointerWorld();
    // Measured from the start of the drag and not from the last update, so steps refused at a
    // limit do not build up an offset between finger and content.
    const engine::Vec3 d = _point_now - _drag_point;
    const float rate = DragRate();
    // The child moves inside the scaled parent, so the distance is divided by the zoom: 2 world
    // units at zoom 4 are 0.5 local units.
    const engine::Vec3 target = _drag_position + engine::Vec3{d.x / rate, d.y / rate, d.z};
    const engine::Vec3 before = child->localPosition();
    bool x_limit = false, y_limit = false;
    SetPinchPos(target, x_limit, y_limit);
    // The distance really covered, 0 on an axis held at its limit; StepInertia starts from it.
    _move = child->localPosition() - before;
  }
}

// Runs again when a pinch drops to one finger, so the pan goes on from the remaining finger
// without a jump.
void Pinch::StartDrag() {
  _drag_point = PointerWorld();
  if (engine::SceneObject* child = _obj_child.get()) _drag_position = child->localPosition();
  _input_status_next = INPUT_STATUS::DRAG;
}

void Pinch::StartPinch() {
  _pinch_length = TouchSpan();
  if (engine::SceneObject* parent = _obj_parent.get()) _pinch_scale = parent->localScale();
  _input_status_next = INPUT_STATUS::PINCH;
}

void Pinch::SetPinchRate(float a_rate) {
  // std::clamp is undefined when the upper bound lies below the lower one, so the upper bound is
  // raised first: limits 2 and 1 give 2.
  _pinch_rate = std::clamp(a_rate, _pinch_rate_min, std::max(_pinch_rate_min, _pinch_rate_max));
  if (engine::SceneObject* parent = _obj_parent.get())
    parent->SetLocalScale({_pinch_rate, _pinch_rate, _pinch_scale.z});
}

void Pinch::SetPinchRateLimit(float a_min, float a_max) {
  _pinch_rate_min = a_min;
  _pinch_rate_max = a_max;
}

// A refused axis stays where it is instead of moving to the edge. The flags are set to true but
// not cleared here, so the caller starts them at false. The edges themselves are allowed, and z
// passes unchecked.
void Pinch::SetPinchPos(engine::Vec3 a_pos, bool& a_x_limit, bool& a_y_limit) {
  engine::SceneObject* child = _obj_child.get();
  if (!child) return;
  const engine::Vec3 now = child->localPosition();
  float x = a_pos.x, y = a_pos.y;
  if (x < _rect.x || x > _rect.x + _rect.w) {
    x = now.x;
    a_x_limit = true;
  }
  if (y < _rect.y || y > _rect.y + _rect.h) {
    y = now.y;
    a_y_limit = true;
  }
  child->SetLocalPosition({x, y, a_pos.z});
}

void Pinch::SetChildRect(engine::Rect rc) {
  // Mirrored because the child moves against the view: x 10 with w 100 becomes x -110 with w 100,
  // so the child may run from -110 to -10.
  _rect = {-(rc.x + rc.w), -(rc.y + rc.h), rc.w, rc.h};
}

engine::Vec3 Pinch::SetChildRect(engine::Vec3 worldPt) const {
  const engine::Camera* cam = ViewCamera();
  return cam ? cam->WorldToViewport(worldPt) : engine::Vec3{};
}

// Places the child directly, without the limits of SetPinchPos.
void Pinch::SetPos(engine::Vec3 v) {
  if (engine::SceneObject* child = _obj_child.get()) child->SetLocalPosition(-v);
}

void Pinch::Reset() {
  if (engine::SceneObject* parent = _obj_parent.get()) {
    parent->SetLocalScale({1.0f, 1.0f, 1.0f});
    parent->SetWorldPosition({0.0f, 0.0f, 0.0f});
  }
  if (engine::SceneObject* child = _obj_child.get()) child->SetLocalPosition({});
}

void Pinch::AddChild(engine::SceneObject* addObj) {
  engine::SceneObject* child = _obj_child.get();
  if (!addObj || !child) return;
  addObj->SetParent(child, true);
  // Read after the new parent is set, so the 0.1 step in z is taken in the child's space.
  engine::Vec3 p = addObj->localPosition();
  p.z -= 0.1f;
  addObj->SetLocalPosition(p);
}

void Pinch::SetObjects(engine::SceneObject* parent, engine::SceneObject* child) {
  _obj_parent = parent;
  _obj_child = child;
}

engine::Vec2 Pinch::convertCenter(engine::Vec2 po) const {
  const engine::Camera* cam = ViewCamera();
  return cam ? cam->ScreenToWorld({po.x, po.y, 0.0f}).xy() : engine::Vec2{};
}

// Distance from where the current drag began; during a pinch or after the release the answer is
// false.
bool Pinch::IsButtonOut(float a_range) const {
  if (_input_status != INPUT_STATUS::DRAG) return false;
  const engine::Vec3 d = PointerWorld() - _drag_point;
  return std::hypot(d.x, d.y, d.z) > a_range;
}
bool Pinch::IsButtonOutX(float a_range) const {
  return _input_status == INPUT_STATUS::DRAG &&
         std::fabs(PointerWorld().x - _drag_point.x) > a_range;
}
bool Pinch::IsButtonOutY(float a_range) const {
  return _input_status == INPUT_STATUS::DRAG &&
         std::fabs(PointerWorld().y - _drag_point.y) > a_range;
}

void Pinch::StepInertia() {
  engine::SceneObject* child = _obj_child.get();
  if (!child || _move_count >= _move_count_max) return;
  // The step shrinks evenly: with 15 frames, the first moves by the whole _move and the fourth by
  // 0.8 of it, and the full glide covers 8 times _move if no limit is met.
  const float k = _move_count / _move_count_max;
  const engine::Vec3 step{_move.x + (0.0f - _move.x) * k, _move.y + (0.0f - _move.y) * k, 0.0f};
  bool x_limit = false, y_limit = false;
  SetPinchPos(child->localPosition() + step, x_limit, y_limit);
  // Stopping just the blocked axis lets the view slide on along the edge.
  if (x_limit) _move.x = 0.0f;
  if (y_limit) _move.y = 0.0f;
  _move_count += 1.0f;
}

void Pinch::OnPointerUp(const engine::PointerEvent&) {
  TapRelease();
}
void Pinch::OnPointerDown(const engine::PointerEvent&) {
  TapStart();
}
void Pinch::OnPointerDrag(const engine::PointerEvent&) {
  TapUpdate();
}

void Pinch::Awake() {
  // The paths are filled by ReadProperties, which therefore has to run before this.
  ChildRef::Resolve(_obj_parent, gameObject(), _parent_path);
  ChildRef::Resolve(_obj_child, gameObject(), _child_path);
}

void Pinch::Update() {
  if (_inertia_flag && _input_status == INPUT_STATUS::NONE) StepInertia();
}

void Pinch::ReadProperties(const engine::PropertyReader& reader) {
  _parent_path = reader.GetString("parent", "");
  _child_path = reader.GetString("child", "");
  _pinch_rate_min = reader.GetFloat("rateMin", _pinch_rate_min);
  _pinch_rate_max = reader.GetFloat("rateMax", _pinch_rate_max);
  _inertia_flag = reader.GetBool("inertia", _inertia_flag);
}

// --- the button on zoomable content ---

void PinchButtonAction::Action() {
  ButtonAction::Action();
  // The exit follows the action at once with a default event, without waiting for the pointer to
  // leave.
  OnPointerExit({});
}

void PinchButtonAction::OnPointerUp(const engine::PointerEvent& event) {
  ButtonAction::OnPointerUp(event);
  if (Pinch* pinch = _pinch.get()) pinch->TapRelease();
}

void PinchButtonAction::OnPointerDown(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDown(event);
  if (Pinch* pinch = _pinch.get()) pinch->TapStart();
}

void PinchButtonAction::OnPointerOver(const engine::PointerEvent& event) {
  ButtonAction::OnPointerOver(event);
}

void PinchButtonAction::OnPointerDrag(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDrag(event);
  Pinch* pinch = _pinch.get();
  if (!pinch) return;
  // Tested before TapUpdate, so it sees the status of the previous update. Beyond 0.1 world units
  // the touch counts as a pan and the button's state goes to NONE.
  if (GetState() != State::NONE && pinch->IsButtonOut(0.1f)) SetState(State::NONE, false);
  pinch->TapUpdate();
}

void PinchButtonAction::Awake() {
  // Without a path, the Pinch given through SetPinch stays.
  if (_pinch_path.empty()) return;
  if (engine::SceneObject* o = engine::FindObject(_pinch_path)) _pinch = o->GetComponent<Pinch>();
}

void PinchButtonAction::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _pinch_path = reader.GetString("pinch", "");
}

PITCH_REGISTER_COMPONENT(Pinch)
PITCH_REGISTER_COMPONENT(PinchButtonAction)
