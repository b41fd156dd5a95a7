// The snapping list camera's press, drag, fling and snap.
#include "ui/list/snap/ScrollListCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "foundation/common/Common.h"
#include "ui/list/HeldTween.h"
#include "ui/list/ListMath.h"
#include "ui/list/snap/ScrollListBar.h"
#include "ui/touch/ChildRef.h"

namespace {
constexpr const char* kMoveTween = "Move";
}  // namespace

void ScrollListCamera::Awake() {
  ChildRef::Resolve(_main_camera, gameObject(), _main_camera_path);
  if (!_bar_path.empty()) SetBar(ChildRef::Get<ScrollListBar>(gameObject(), _bar_path));
  if (gameObject()) _base_pos = gameObject()->position();
  _trans_pos = {};
}

void ScrollListCamera::ReadProperties(const engine::PropertyReader& reader) {
  _bar_path = reader.GetString("bar", "");
  _main_camera_path = reader.GetString("mainCamera", "");
  SetRows(reader.GetFloat("length", _length), reader.GetInt("rows", _rows),
          reader.GetInt("cols", _cols), reader.GetInt("num", _num));
  _base_flg = reader.GetBool("baseFlg", _base_flg);
}

void ScrollListCamera::SetRows(float a_length, int a_rows, int a_cols, int a_num) {
  _length = a_length;
  // At least one row and one column, so GetMaxIndex never divides by zero.
  _rows = std::max(a_rows, 1);
  _cols = std::max(a_cols, 1);
  _num = std::max(a_num, 0);
}

void ScrollListCamera::SetBar(ScrollListBar* a_bar) {
  _bar = a_bar;
}

void ScrollListCamera::SetMainCamera(engine::Camera* a_camera) {
  _main_camera = a_camera;
}

engine::Camera* ScrollListCamera::GetMainCamera() const {
  return _main_camera.get();
}

engine::Vec2 ScrollListCamera::Pointer() const {
  return Common::GetMousePosition(_main_camera.get()).xy();
}

bool ScrollListCamera::IsMoving() const {
  return gameObject() && engine::Tween::Count(gameObject(), kMoveTween) > 0;
}

// The head row at the last stop, 0 when the items fit. With 10 items in one column and 3 rows it
// is 10 - 1 - 3 + 1 = 7, so items 7 to 9 fill the view.
int ScrollListCamera::GetMaxIndex() const {
  if (_rows * _cols >= _num) return 0;
  return static_cast<int>(
      std::floor(static_cast<float>(_num - _cols - _rows + 1) / static_cast<float>(_cols)));
}

// Rounds in the direction of travel: with a _length of -1 and pos at -2.3, a dir above 0 gives row
// 3 and a dir below 0 gives row 2. A dir or _length of zero keeps the index, which is still
// clamped; the inner max keeps the clamp bounds in order.
int ScrollListCamera::SetListIndex(int index, float pos, float dir, int min, int max) const {
  if (_length != 0.0f) {
    if (dir > 0.0f) index = static_cast<int>(std::ceil(pos / _length));
    if (dir < 0.0f) index = static_cast<int>(std::floor(pos / _length));
  }
  return std::clamp(index, min, std::max(min, max));
}

// The scroll y counts down, so end is the lower limit. With a _length of -1, a max index of 7 and
// an extra of 0.8, a y of -8 becomes -7.8 and 1.2 becomes 0.8; a y exactly on an end counts as
// inside.
bool ScrollListCamera::CheckPosY(float& y, float extra) const {
  const float end = static_cast<float>(GetMaxIndex()) * _length;
  if (y > 0.0f) {
    y = std::min(y, extra);
    return true;
  }
  if (y < end) {
    y = std::max(y, end - extra);
    return true;
  }
  return false;
}

void ScrollListCamera::SetPos(float rate) {
  _trans_pos.y = listmath::Lerp(0.0f, _length * static_cast<float>(GetMaxIndex()), rate);
}

float ScrollListCamera::GetRateY() const {
  return listmath::InverseLerp(0.0f, _length * static_cast<float>(GetMaxIndex()), _trans_pos.y);
}

float ScrollListCamera::GetRateX() const {
  return listmath::InverseLerp(0.0f, _length * static_cast<float>(GetMaxIndex()), _trans_pos.x);
}

bool ScrollListCamera::IsButtonOutY(float range) const {
  return std::fabs(GetSlide().y) > range;
}

void ScrollListCamera::MoveBar() {
  if (ScrollListBar* bar = _bar.get()) bar->SetPos(GetRateY());
}

void ScrollListCamera::UpdateDown() {
  if (IsMoving() || _state != 0) return;
  _click_pos = Pointer();
  _slide_pos = _click_pos;
  // A press also stops a running fling. The count must restart too: it can stand at 61 after a
  // full fling, and the next fling's factor would then begin below zero.
  _speed = {};
  _speed_count = 0.0f;
  _camare_base_pos = _trans_pos;
  _state = 1;
}

void ScrollListCamera::UpdateDrag() {
  if (IsMoving() || (_state != 1 && _state != 2)) return;
  const engine::Vec2 p = Pointer();
  _speed = p - _slide_pos;
  _slide_pos = p;
  // Worked out from the press position, so a cut at an end does not shift the later drag steps.
  float y = _camare_base_pos.y - (p.y - _click_pos.y);
  _scroll_flg = CheckPosY(y, kOvershoot);
  if (_scroll_flg) _speed = {};
  _list_index = SetListIndex(_list_index, y, _slide_pos.y - _click_pos.y, 0, GetMaxIndex());
  _trans_pos.y = y;
  MoveBar();
  _state = 2;
}

void ScrollListCamera::UpdateUp() {
  _free_move_flg = false;
  if (!_scroll_flg) {
    _state = 0;  // the fling runs on with the last drag step
    return;
  }
  SnapTo(kReleaseSnapSeconds);
}

void ScrollListCamera::SnapTo(float seconds) {
  const engine::Vec2 target{_trans_pos.x, static_cast<float>(_list_index) * _length};
  heldtween::EaseOutSine(
      gameObject(), this, kMoveTween, _trans_pos, target, seconds,
      [this](engine::Vec2 v) { _trans_pos = v; }, [this] { MoveComp(); });
  _state = 3;
}

void ScrollListCamera::MoveComp() {
  // Otherwise the next release without a drag would snap again.
  _scroll_flg = false;
  _state = 0;
}

void ScrollListCamera::Update() {
  if (_lock_flg || !gameObject()) return;
  if (!_free_move_flg) {
    engine::Vec3 at{_trans_pos.x, _trans_pos.y, gameObject()->position().z};
    if (_base_flg) {
      at.x += _base_pos.x;
      at.y += _base_pos.y;
    }
    gameObject()->SetWorldPosition(at);
  }
  // While dragging, _speed only records the last step; it is spent after the release.
  if (_state == 2) return;
  if (_speed.y != 0.0f) {
    // The factor falls from 1 at count 0 to 0 at count 60, which ends the fling on its 61st frame
    // at the latest.
    _speed.y *= 1.0f - _speed_count / kFlingFrames;
    float y = _trans_pos.y - _speed.y;
    _list_index = SetListIndex(_list_index, y, _speed.y, 0, GetMaxIndex());
    _speed_scroll_flg = CheckPosY(y, kOvershoot);
    if (_speed_scroll_flg) {
      // State 3 keeps UpdateDown from taking a press in the gap before the snap, which starts on a
      // later update now that the speed is zero.
      _state = 3;
      _speed = {};
      _speed_count = 0.0f;
    } else {
      _speed_count += 1.0f;
    }
    _trans_pos.y = y;
    MoveBar();
  } else if (_speed_scroll_flg) {
    // Reached only after an overshoot; a fling that dies out between the ends stays where it
    // stopped.
    SnapTo(kFlingSnapSeconds);
    _speed_scroll_flg = false;
  }
}

PITCH_REGISTER_COMPONENT(ScrollListCamera)
