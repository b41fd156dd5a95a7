// The scroll view's drag, inertia, elastic ends, wheel and normalised positions.
#include "engine/gui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/ClipMask.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ElementCamera.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

// Moves a content rectangle inside a viewport. Update turns the polled pointer into BeginDrag,
// Drag and EndDrag; LateUpdate then refits the mask, rebuilds the content's layout and either
// measures the drag's speed or, with no drag on, applies spring-back and inertia. Drags, the wheel
// and the ends all rest on Offset, which compares content and viewport bounds in the viewport's
// local space. Moves go through SetContentPosition, which holds disabled axes still. Layout is
// rebuilt before bounds are measured for a new drag, a wheel step or a jump, so the ends match the
// current rows.
PITCH_REGISTER_COMPONENT(ScrollView)

namespace {

float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// The shown part of a pull `over` beyond an end: close to the pull at first, never more
// than the viewport's size.
float Resisted(float over, float view_size) {
  if (view_size <= 0.0f) return 0.0f;
  // Keeps the sign of the pull and levels off at view_size / 1.8. A pull of 100 in a viewport of
  // 200 shows 100 * 200 / (200 + 180), about 52.6.
  return over * view_size / (view_size + std::fabs(over) * 1.8f);
}

// A critically damped step of `current` toward `target` that takes about `smooth` seconds.
float SpringStep(float current, float target, float& speed, float smooth, float dt) {
  // The floor keeps a zero or negative smoothing time from dividing by zero or reversing the
  // spring.
  const float omega = 2.0f / std::max(smooth, 1e-4f);
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void ScrollView::Awake() {
  SceneObject* obj = gameObject();
  // References set before Awake are kept; the lookup by name only fills empty ones.
  if (!_viewport)
    if (SceneObject* v = obj->Find("Viewport")) _viewport = v->GetComponent<RectTransform>();
  if (!_content)
    if (SceneObject* c = obj->Find("Viewport/Content")) _content = c->GetComponent<RectTransform>();
  if (_viewport && !_viewport->gameObject()->GetComponent<ClipMask>())
    _viewport->gameObject()->AddComponent<ClipMask>();
  FitMask();
}

void ScrollView::FitMask() {
  ClipMask* mask = _viewport ? _viewport->gameObject()->GetComponent<ClipMask>() : nullptr;
  if (!mask) return;
  const Rect r = _viewport->rect();
  mask->SetSize(Vec2{r.w, r.h});
  // The mask is placed by its centre while the rectangle gives its lower-left corner: x = -50 with
  // width 200 gives an offset of 50.
  mask->SetOffset(Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

ScrollView::Bounds ScrollView::ViewBounds() const {
  const Rect r = _viewport->rect();
  return Bounds{{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
  const SceneObject* view = _viewport->gameObject();
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vec3& corner : _content->GetWorldCorners()) {
    // Corners pass through world space into the viewport's space, so the content's own scale and
    // rotation are counted in its bounds.
    const Vec2 p = view->InverseTransformPoint(corner).xy();
    b.min = Vec2{std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = Vec2{std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Smaller content counts as filling the viewport from its top-left corner.
  const Bounds v = ViewBounds();
  // Width grows to the right and height downwards, which keeps the top-left corner fixed. Content
  // 60 high in a viewport 100 high gets its lower edge moved 40 down, so nothing counts as hidden
  // and Offset lines up the tops.
  if (b.max.x - b.min.x < v.max.x - v.min.x) b.max.x = b.min.x + (v.max.x - v.min.x);
  if (b.max.y - b.min.y < v.max.y - v.min.y) b.min.y = b.max.y - (v.max.y - v.min.y);
  return b;
}

Vec2 ScrollView::Offset(Vec2 delta) const {
  Vec2 offset;
  if (_movement == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? _horizontal : _vertical)) continue;
    // With the viewport's top at 100 and the content's top at 80 after the move, to_max is 20 and
    // the content must go up by 20. Gaps within 0.001 count as closed, so rounding does not keep
    // the spring running.
    const float min = At(c.min, axis) + At(delta, axis);
    const float max = At(c.max, axis) + At(delta, axis);
    const float to_min = At(v.min, axis) - min;  // negative: a gap below / left of the content
    const float to_max = At(v.max, axis) - max;  // positive: a gap above / right of it
    // A gap at the top or left wins: that is where smaller content rests.
    if (axis == 1 ? to_max > 0.001f : to_min < -0.001f)
      At(offset, axis) = axis == 1 ? to_max : to_min;
    else if (axis == 1 ? to_min < -0.001f : to_max > 0.001f)
      At(offset, axis) = axis == 1 ? to_min : to_max;
  }
  return offset;
}

float ScrollView::NormalizedPosition(int axis) const {
  if (!_viewport || !_content) return axis == 1 ? 1.0f : 0.0f;
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = (At(c.max, axis) - At(c.min, axis)) - (At(v.max, axis) - At(v.min, axis));
  if (hidden <= 0.001f) return axis == 1 ? 1.0f : 0.0f;
  // Content 300 high in a viewport 100 high hides 200. With its lower edge 200 below the
  // viewport's the result is 200 / 200 = 1, the top end; with the lower edges level it is 0.
  return (At(v.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
  if (!_viewport || !_content || std::isnan(value)) return;
  RebuildLayout(*_content->gameObject());
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = (At(c.max, axis) - At(c.min, axis)) - (At(v.max, axis) - At(v.min, axis));
  if (hidden <= 0.001f) return;
  // Inverse of NormalizedPosition: a value of 0.25 with 200 hidden puts the content's lower edge
  // 50 below the viewport's. The value is not clamped, so one outside 0 to 1 places the content
  // beyond an end.
  const float wanted_min = At(v.min, axis) - value * hidden;
  Vec2 position = ContentPosition();
  At(position, axis) += wanted_min - At(c.min, axis);
  SetContentPosition(position);
  // Makes LateUpdate skip one speed measurement, so that a jump made by code is not taken for a
  // fast drag.
  _has_previous = false;
}

Vec2 ScrollView::ContentPosition() const {
  return _content->gameObject()->localPosition().xy();
}

void ScrollView::SetContentPosition(Vec2 position) {
  SceneObject* obj = _content->gameObject();
  const Vec3 local = obj->localPosition();
  if (!_horizontal) position.x = local.x;
  if (!_vertical) position.y = local.y;
  if (position != local.xy()) obj->SetLocalPosition(Vec3{position.x, position.y, local.z});
}

Vec2 ScrollView::PointerInViewport(Vec2 screen) const {
  const Camera* camera = ElementCamera(*gameObject());
  // Without a camera the raw pixels serve as viewport units; drags use only differences between
  // two such points.
  if (!camera) return screen;
  const Vec3 world = camera->ScreenToWorld(Vec3{screen.x, screen.y, 0.0f});
  return _viewport->gameObject()->InverseTransformPoint(world).xy();
}

bool ScrollView::PressIsOnView(const Input& input) const {
  const Collider2D* pressed = input.pressedCollider();
  // Walks up from the pressed collider, so a press on a row or button inside the content also
  // drags the view.
  for (const SceneObject* o = pressed ? pressed->gameObject() : nullptr; o; o = o->parent())
    if (o == gameObject()) return true;
  return false;
}

void ScrollView::BeginDrag(Vec2 screen) {
  if (!_viewport || !_content) return;
  RebuildLayout(*_content->gameObject());
  _dragging = true;
  // Pressing on content that is still gliding stops it.
  _velocity = {};
  _pointer_start = PointerInViewport(screen);
  _content_start = ContentPosition();
}

void ScrollView::Drag(Vec2 screen) {
  if (!_dragging || !_viewport || !_content) return;
  // Measured from the start of the drag rather than added up per frame, so a pointer that returns
  // to its start brings the content back exactly, even after a pull beyond an end.
  Vec2 position = _content_start + (PointerInViewport(screen) - _pointer_start);
  const Vec2 offset = Offset(position - ContentPosition());
  position += offset;
  if (_movement == MovementType::Elastic) {
    // The position is now at the end itself; subtracting the resisted part of the offset lets it
    // out again. An offset of -100 in a viewport of 200 leaves the content about 52.6 beyond the
    // end.
    const Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0.0f)
        At(position, axis) -= Resisted(At(offset, axis), At(v.max, axis) - At(v.min, axis));
  }
  SetContentPosition(position);
}

void ScrollView::EndDrag() {
  _dragging = false;
}

void ScrollView::Update() {
  const Input& input = Engine::Current()->input();
  if (input.GetMouseButtonDown(0) && PressIsOnView(input)) {
    BeginDrag(input.mousePosition());
  } else if (_dragging) {
    // The last move is applied before the release is looked at. A press and release within one
    // frame starts a drag that ends on the next Update.
    Drag(input.mousePosition());
    if (!input.GetMouseButton(0)) EndDrag();
  }
}

void ScrollView::LateUpdate() {
  if (!_viewport || !_content) return;
  FitMask();
  RebuildLayout(*_content->gameObject());
  // Unscaled time keeps the view moving while game time is slowed or paused.
  const float dt = Time::unscaledDeltaTime();
  Vec2 position = ContentPosition();
  if (!_dragging && dt > 0.0f) {
    const Vec2 offset = Offset({});
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = At(_velocity, axis);
      float& at = At(position, axis);
      // The spring takes over the current speed, so a glide that runs past an end slows and turns
      // back smoothly. It replaces inertia on this axis until the gap is closed.
      if (_movement == MovementType::Elastic && At(offset, axis) != 0.0f) {
        const float target = at + At(offset, axis);
        at = SpringStep(at, target, speed, _elasticity, dt);
        if (std::fabs(target - at) < 0.01f) {
          at = target;
          speed = 0.0f;
        }
      } else if (_inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 is 135 after one second however many frames that took.
        speed *= std::pow(_deceleration_rate, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        at += speed * dt;
      } else {
        speed = 0.0f;
      }
    }
    if (_movement == MovementType::Clamped) {
      // Tests the proposed move before it is applied, so clamped content is never placed beyond an
      // end, and the speed is dropped on the axis that hit one.
      const Vec2 clamp = Offset(position - ContentPosition());
      position += clamp;
      if (clamp.x != 0.0f) _velocity.x = 0.0f;
      if (clamp.y != 0.0f) _velocity.y = 0.0f;
    }
    SetContentPosition(position);
  }
  if (_dragging && _inertia && _has_previous && dt > 0.0f) {
    const Vec2 now = (position - _previous_position) * (1.0f / dt);
    // Blends the newest speed in, about a sixth of it at 60 frames per second and all of it from
    // 0.1 s upwards. Holding the pointer still before letting go therefore fades the release
    // speed.
    const float k = std::min(1.0f, dt * 10.0f);
    _velocity = _velocity + (now - _velocity) * k;
  }
  // Read back rather than copied from position, because SetContentPosition may have refused the
  // change on a disabled axis.
  _previous_position = ContentPosition();
  _has_previous = true;
}

void ScrollView::OnScroll(const PointerEvent& /*event*/, Vec2 delta) {
  if (!_viewport || !_content || _dragging) return;
  RebuildLayout(*_content->gameObject());
  // A step away from the user shows what lies above or to the left.
  Vec2 position = ContentPosition() + Vec2{delta.x, -delta.y} * _scroll_sensitivity;
  // Applies to Elastic as well, so the wheel stops at an end instead of pulling beyond it.
  if (_movement != MovementType::Unrestricted) position += Offset(position - ContentPosition());
  SetContentPosition(position);
}

void ScrollView::ReadProperties(const PropertyReader& reader) {
  _horizontal = reader.GetBool("horizontal", _horizontal);
  _vertical = reader.GetBool("vertical", _vertical);
  if (reader.Has("movementType")) {
    const std::string movement = reader.GetString("movementType", "elastic");
    if (movement == "unrestricted")
      _movement = MovementType::Unrestricted;
    else if (movement == "elastic")
      _movement = MovementType::Elastic;
    else if (movement == "clamped")
      _movement = MovementType::Clamped;
    else
      reader.Error("\"movementType\" must be \"unrestricted\", \"elastic\" or \"clamped\"");
  }
  _elasticity = reader.GetFloat("elasticity", _elasticity);
  _inertia = reader.GetBool("inertia", _inertia);
  _deceleration_rate = reader.GetFloat("decelerationRate", _deceleration_rate);
  _scroll_sensitivity = reader.GetFloat("scrollSensitivity", _scroll_sensitivity);
}

}  // namespace engine
