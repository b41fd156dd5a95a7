// Dragging, free turn, snapping and the item layout of the ring scroller.
#include "ui/list/RingScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "foundation/common/Common.h"
#include "ui/list/HeldTween.h"
#include "ui/touch/ChildRef.h"

namespace {

// Turns pointer drags into one held angle, `_rotation`, which Update writes to the object before
// placing the items around it. A release either loads the free-turn counter that Update runs down
// or starts a tween that writes the same angle. Starting a drag stops that tween, so the pointer
// takes over from the angle reached.
constexpr const char* kRotateTween = "Rotate";

engine::Vec2 Pointer() {
  return Common::GetMousePosition(nullptr).xy();
}

// A step that reverses the current direction or outgrows the largest one so far.
bool TakesOver(float step, float largest) {
  // With `largest` at 0 a step in either direction takes over. After a largest step of 3, a step
  // of -0.2 also wins, because it reverses the turn.
  return (largest >= 0.0f && step < 0.0f) || (largest <= 0.0f && step > 0.0f) ||
         std::fabs(step) > std::fabs(largest);
}

}  // namespace

// Takes over the object's own angle as the starting turn; otherwise the first Update would set the
// object back to 0.
void RingScroll::Awake() {
  ChildRef::ResolveList(_list, gameObject(), _list_paths);
  if (gameObject()) _rotation = gameObject()->localEulerZ();
}

void RingScroll::ReadProperties(const engine::PropertyReader& reader) {
  _list_paths = reader.GetStringList("list");
  _rotate = reader.GetFloat("rotate", _rotate);
  _radius = reader.GetVec2("radius", _radius);
}

void RingScroll::SetList(const std::vector<engine::SceneObject*>& a_list) {
  _list.assign(a_list.begin(), a_list.end());
}

bool RingScroll::IsSnapping() const {
  return gameObject() && engine::Tween::Count(gameObject(), kRotateTween) > 0;
}

// Gives degrees between -180 and 180. It reads the object without a check, so callers test
// gameObject() first.
float RingScroll::AngleOf(engine::Vec2 a_point) const {
  const engine::Vec3 centre = gameObject()->position();
  return std::atan2(a_point.y - centre.y, a_point.x - centre.x) * engine::kRad2Deg;
}

float RingScroll::GetMoveRotate() const {
  if (!gameObject()) return 0.0f;
  return AngleOf(_move_pos) - AngleOf(_touch_pos);
}

void RingScroll::DragStart() {
  DragStartAt(Pointer());
}
void RingScroll::Drag() {
  DragAt(Pointer());
}
void RingScroll::DragRelease() {
  DragReleaseAt(Pointer());
}

void RingScroll::DragStartAt(engine::Vec2 a_pointer) {
  if (!gameObject()) return;
  engine::Tween::Stop(gameObject(), kRotateTween);
  _touch_pos = a_pointer;
  _move_pos = a_pointer;
  _touch_rotation = _rotation;
  _move_angle_max = 0.0f;
}

void RingScroll::DragAt(engine::Vec2 a_pointer) {
  if (!gameObject()) return;
  _move_angle = 0.0f;
  const float start = AngleOf(_touch_pos);
  const float now = AngleOf(a_pointer);
  const float step = now - AngleOf(_move_pos);
  if (TakesOver(step, _move_angle_max)) _move_angle_max = step;
  const float total = now - start;
  // The turn is measured from the start of the drag, not summed from steps. A total of 1.5 degrees
  // leaves the ring still, while 2.5 puts it at `_touch_rotation` + 2.5.
  if (std::fabs(total) > kDragDeadZone) _rotation = _touch_rotation + total;
  _move_pos = a_pointer;
}

void RingScroll::DragReleaseAt(engine::Vec2 a_pointer) {
  if (!gameObject()) return;
  const float last_step = AngleOf(a_pointer) - AngleOf(_move_pos);
  _move_angle = last_step;
  if (std::fabs(last_step) > kFlickStep) {
    // The free turn starts at the drag's largest step, not its last one. At the limit of 4 degrees
    // per frame the speed falls by 4/60 a frame, which adds up to 122 degrees over the 60 frames.
    _move_angle = std::clamp(_move_angle_max, -kFlickSpeedMax, kFlickSpeedMax);
    _move_angle_stop_couter = kFreeTurnFrames;
    _move_angle_stop = _move_angle / static_cast<float>(kFreeTurnFrames);
    return;
  }
  const float z = std::fmod(_rotation + 360.0f, 360.0f);
  const float target = SnapAngle(z, _rotate, kSnapOffset);
  _rotation = z;
  // The time follows the distance, so a snap over 10 degrees takes 0.1 seconds.
  heldtween::EaseOutSine(gameObject(), this, kRotateTween, {z, 0.0f}, {target, 0.0f},
                         std::fabs(target - z) / kSnapDegreesPerSecond,
                         [this](engine::Vec2 v) { _rotation = v.x; });
}

float RingScroll::SnapAngle(float angle, float snap_angle, float offset) {
  if (snap_angle <= 0.0f) return std::fmod(angle, 360.0f);
  float a = angle - offset;
  if (a < 0.0f) a += 360.0f;
  const float r = std::fmod(a, snap_angle);
  const float half = snap_angle / 2.0f;
  // With step 22.5 and offset 76.5, angle 90 gives a = 13.5, which is above 11.25 and goes up to
  // 99; angle 80 gives 3.5 and goes down to 76.5.
  if (r > half) angle = std::ceil(a / snap_angle) * snap_angle + offset;
  if (r < half) angle = std::floor(a / snap_angle) * snap_angle + offset;
  return std::fmod(angle, 360.0f);
}

void RingScroll::Update() {
  if (!gameObject()) return;
  if (!IsSnapping() && _move_angle_stop_couter != 0) {
    _rotation += _move_angle;
    --_move_angle_stop_couter;
    if (_move_angle_stop_couter <= 0) {
      _move_angle = 0.0f;
      _move_angle_stop = 0.0f;
      _move_angle_stop_couter = 0;
    } else {
      _move_angle -= _move_angle_stop;
    }
  }
  // Has to come before LayOut, which reads the turn back from the object.
  gameObject()->SetLocalEulerZ(_rotation);
  LayOut();
}

void RingScroll::LayOut() {
  const float turn = gameObject()->localEulerZ();
  for (std::size_t i = 0; i < _list.size(); ++i) {
    engine::SceneObject* item = _list[i].get();
    if (!item) continue;
    // A missing item keeps its slot, since the angle comes from the list index. With `_rotate`
    // 22.5 and a turn of 45, item 2 stands at 90 degrees, straight above the centre.
    const float theta = (static_cast<float>(i) * _rotate + turn) * engine::kDeg2Rad;
    const engine::Vec3 local = item->localPosition();
    item->SetLocalPosition({std::cos(theta) * _radius.x, std::sin(theta) * _radius.y, local.z});
  }
}

PITCH_REGISTER_COMPONENT(RingScroll)
