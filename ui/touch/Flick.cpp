// The three flick detectors.
#include "ui/touch/Flick.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"

namespace {

engine::Vec2 ScreenPointer() {
  // Without an input the pointer reads as a default Vec2.
  const engine::Input* in = engine::Engine::CurrentInput();
  return in ? in->mousePosition() : engine::Vec2{};
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// --- Flick ---

int Flick::getDeg(engine::Vec2 a, engine::Vec2 b) {
  // Taking a minus b and adding 180 turns the range of atan2 into 0 to 360: a move to the right
  // gives -90 and so 90. No move at all gives 180, so a bearing means something only together with
  // the distance test.
  const double theta = std::atan2(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
  return static_cast<int>(std::nearbyint(theta * 57.29578 + 180.0));  // halves to even
}

bool Flick::ValidateTouch(float deltaTime, float distance) const {
  return deltaTime <= _validity_touch_time && distance <= _validity_touch_distance;
}

bool Flick::IsFlickTime() const {
  return engine::Time::time() - _touch_time <= _validity_flick_time;
}

bool Flick::IsFlickLength() const {
  const float d = Distance(_touch_position, Pointer());
  // Both bounds are exclusive: with the window Awake sets, a move of exactly 5 is no flick.
  return _validity_flick_min_distance < d && d < _validity_flick_max_distance;
}

bool Flick::ValidateFlickDeg(int ruleDeg, int deg) const {
  const int r = _validity_flick_deg_range;
  // The second window is the first moved up a full turn, for rules near 0: with rule 0 and range
  // 25, a bearing of 350 fails the first but lies between 335 and 385. The edges themselves don't
  // match.
  return (ruleDeg - r < deg && deg < ruleDeg + r) ||
         (ruleDeg - r + 360 < deg && deg < ruleDeg + r + 360);
}

engine::Vec2 Flick::Pointer() const {
  return ScreenPointer();
}

void Flick::Down() {
  _touch_position = Pointer();
  _touch_time = engine::Time::time();
  _is_flick = false;
  _is_touch = true;
}

void Flick::Up() {
  // A release without a press before it has no start point or time to measure from.
  if (!_is_touch) return;
  const engine::Vec2 pointer = Pointer();
  const float t = engine::Time::time() - _touch_time;
  const float d = Distance(_touch_position, pointer);
  const int deg = getDeg(_touch_position, pointer);
  // Tap and flick are tested separately: with a touch distance of 20 and the window from Awake, a
  // quick move of 10 sends the click first and then a matching rule's method.
  if (!_on_click_callback.empty() && ValidateTouch(t, d))
    gameObject()->SendMessage(_on_click_callback);
  if (ValidateFlick()) {
    // List order decides where rules overlap: with range 25, a bearing of 110 fits both 90 and
    // 130, and the one listed first is called.
    for (const FlickCallBackRule& rule : _rules) {
      if (!ValidateFlickDeg(rule._deg, deg)) continue;
      gameObject()->SendMessage(rule._callback_name);
      _is_flick = true;
      break;
    }
  }
  _is_touch = false;
}

void Flick::Awake() {
  // The creation step's flick window replaces the constructed and template values.
  _validity_flick_time = 0.5f;
  _validity_flick_min_distance = 5.0f;
  _validity_flick_max_distance = 450.0f;
  _validity_flick_deg_range = 25;
}

void Flick::OnPointerUp(const engine::PointerEvent&) {
  Up();
}
void Flick::OnPointerDown(const engine::PointerEvent&) {
  Down();
}

void Flick::ReadProperties(const engine::PropertyReader& reader) {
  _on_click_callback = reader.GetString("onClick", _on_click_callback);
  _validity_touch_time = reader.GetFloat("touchTime", _validity_touch_time);
  _validity_touch_distance = reader.GetFloat("touchDistance", _validity_touch_distance);
  // Rules are added to those already in the list, while the values above keep their current
  // setting when the property is missing.
  for (const auto& rule : reader.GetObjectList("rules"))
    _rules.push_back({rule->GetInt("deg", 0), rule->GetString("callback", "")});
}

// --- FlickClass ---

void FlickClass::FlickArea::Init(float range, engine::Vec2 posLeftDown, engine::Vec2 posRightUp) {
  _range = range;
  _posLeftDown = posLeftDown;
  _posRightUp = posRightUp;
}

bool FlickClass::FlickArea::IsInArea(engine::Vec2 pos) const {
  // The border counts as inside. The first corner must be the lower left one, or no point passes.
  return _posLeftDown.x <= pos.x && pos.x <= _posRightUp.x && _posLeftDown.y <= pos.y &&
         pos.y <= _posRightUp.y;
}

FlickClass::FlickDir FlickClass::FlickArea::CalcFlickDicHorizontal(engine::Vec2 oldPos,
                                                                   engine::Vec2 newPos) const {
  const float dx = newPos.x - oldPos.x;
  // The range itself already counts as a flick, so it must be above 0: at 0 a still pointer would
  // read as Right.
  if (dx >= _range) return FlickDir::Right;
  if (dx <= -_range) return FlickDir::Left;
  return FlickDir::None;
}

FlickClass::FlickDir FlickClass::FlickArea::CalcFlickDicVertical(engine::Vec2 oldPos,
                                                                 engine::Vec2 newPos) const {
  const float dy = newPos.y - oldPos.y;
  if (dy >= _range) return FlickDir::Up;
  if (dy <= -_range) return FlickDir::Down;
  return FlickDir::None;
}

// Switches the detector on as well; actions added before stay.
void FlickClass::Init(float range, engine::Vec2 posLeftDown, engine::Vec2 posRightUp) {
  _flickArea.Init(range, posLeftDown, posRightUp);
  ResetTouchPosFrameAry();
  _isActive = true;
}

void FlickClass::AddFlickAction(FlickDir flickDir, std::function<void()> flickAction) {
  _flickActionDic[flickDir].push_back(std::move(flickAction));
}

void FlickClass::ResetTouchPosFrameAry() {
  _touchPosFrameAry.fill({});
}

void FlickClass::SetupTouchPosFrameAry(engine::Vec2 pos) {
  ResetTouchPosFrameAry();
  // Filling every slot with the press point makes the movement start at zero. Positions left from
  // an earlier touch would otherwise look like a jump.
  _touchPosFrameAry.fill(pos);
}

void FlickClass::UpdateTouchPosFrameAry(engine::Vec2 pos) {
  // Shifted from the oldest slot down, so each position is copied before it is overwritten; slot 0
  // is then free for the newest.
  for (int k = TOUCH_FRAME - 1; k >= 1; --k) _touchPosFrameAry[k] = _touchPosFrameAry[k - 1];
  _touchPosFrameAry[0] = pos;
}

void FlickClass::Update() {
  const engine::Input* in = engine::Engine::CurrentInput();
  if (!_isActive || !in) return;
  const engine::Vec2 pos = Common::GetMousePosition(nullptr).xy();
  if (in->GetMouseButtonDown(0)) {
    SetupTouchPosFrameAry(pos);
    // Just the press point is tested against the area: a touch that starts outside is ignored for
    // its whole hold, and one that starts inside may leave it.
    _isTouch = _flickArea.IsInArea(pos);
  } else if (in->GetMouseButtonUp(0)) {
    _isTouch = false;
  } else if (in->GetMouseButton(0)) {
    UpdateTouchPosFrameAry(pos);
  }
  // The release clears the flag above, so no flick starts in that frame; it has to happen during
  // the hold.
  if (!_isTouch) return;
  CalcFlickDir();
  if (IsFlick()) RunFlick();
}

void FlickClass::CalcFlickDir() {
  // Speed counts, not the whole way: with a range of 100, moving 20 a frame spans 80 and is none,
  // while 30 a frame spans 120 and is a flick.
  _flickDirHorizontal = _flickArea.CalcFlickDicHorizontal(GetTouchPosOld(), GetTouchPosNow());
  _flickDirVertical = _flickArea.CalcFlickDicVertical(GetTouchPosOld(), GetTouchPosNow());
}

void FlickClass::RunFlick() {
  // A diagonal move can pass on both axes and then runs the vertical actions before the horizontal
  // ones.
  for (FlickDir dir : {_flickDirVertical, _flickDirHorizontal}) {
    auto it = _flickActionDic.find(dir);
    if (it == _flickActionDic.end()) continue;
    for (size_t i = 0; i < it->second.size(); ++i) it->second[i]();
  }
  // Ending the touch here allows one flick per press, and clearing both directions makes IsFlick
  // false again.
  _isTouch = false;
  _flickDirVertical = FlickDir::None;
  _flickDirHorizontal = FlickDir::None;
}

// --- FlickObject ---

void FlickObject::AddFlickCallback(Callback callback, Direction moveType) {
  _flickCallbackDic[moveType].push_back(std::move(callback));
}

float FlickObject::AxisOf(engine::Vec2 p) const {
  return _flickDirectionType == FlickDirectionType::LeftAndRight ? p.x : p.y;
}

bool FlickObject::IsFlick() const {
  // Measures from the last press whether or not it is still held, so callers check _isTouch
  // themselves.
  return std::fabs(AxisOf(ScreenPointer()) - AxisOf(_touchPosition)) > _validityFlickOverDistance;
}

bool FlickObject::ValidateTouch(float deltaTime, float distance) const {
  return deltaTime <= _validityTouchTime && distance <= _validityTouchDistance;
}

bool FlickObject::IsTouchUp() const {
  const engine::Input* in = engine::Engine::CurrentInput();
  // Polled instead of taken from the pointer event: the touch is over once neither the button nor
  // a finger is down.
  return _isTouch && in && !in->GetMouseButton(0) && in->touchCount() == 0;
}

void FlickObject::TouchDownAction() {
  _touchPosition = ScreenPointer();
  _isTouch = true;
  _isFlick = false;
  _touchTime = engine::Time::time();
}

void FlickObject::TouchHoldAction() {
  if (!_isTouch || !IsFlick()) return;
  const Direction dir =
      AxisOf(ScreenPointer()) >= AxisOf(_touchPosition) ? Direction::Plus : Direction::Minus;
  auto it = _flickCallbackDic.find(dir);
  // With no callback for this direction the touch goes on, so moving back far enough the other way
  // can still flick.
  if (it == _flickCallbackDic.end()) return;
  for (size_t i = 0; i < it->second.size(); ++i) it->second[i]();
  // Keeps the same press from flicking again in the next frame or counting as a tap on release.
  _isTouch = false;
  _isFlick = true;
}

void FlickObject::TouchUpAction() {
  if (_clickCallback &&
      ValidateTouch(engine::Time::time() - _touchTime, Distance(_touchPosition, ScreenPointer())))
    _clickCallback();
  _isTouch = false;
}

void FlickObject::OnPointerDown(const engine::PointerEvent&) {
  // The press is recorded first, so the start callback already sees IsTouch as true.
  TouchDownAction();
  if (_touchStartCallback) _touchStartCallback();
}

void FlickObject::OnPointerUp(const engine::PointerEvent&) {
  // Reports the release and leaves the touch state alone; the tap is decided in Update.
  if (_touchReleaseCallback) _touchReleaseCallback();
}

void FlickObject::Update() {
  if (IsTouchUp())
    TouchUpAction();
  else
    TouchHoldAction();
}

void FlickObject::ReadProperties(const engine::PropertyReader& reader) {
  _validityFlickOverDistance = reader.GetFloat("overDistance", _validityFlickOverDistance);
  // A missing direction sets left-right instead of keeping the current one, unlike the distance
  // above.
  const int dir = reader.GetInt("direction", 1);
  if (dir < 0 || dir > 1)
    reader.Error("direction must be 0 (up-down) or 1 (left-right)");
  else
    _flickDirectionType = static_cast<FlickDirectionType>(dir);
}

PITCH_REGISTER_COMPONENT(Flick)
PITCH_REGISTER_COMPONENT(FlickObject)
