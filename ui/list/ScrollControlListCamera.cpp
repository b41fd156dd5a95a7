// The list camera's touch handling, limit checks and per-frame driver.
#include "ui/list/ScrollControlListCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/snap/ScrollListCamera.h"
#include "ui/list/snap/ScrollListRowButton.h"

namespace {

engine::Vec3 PointerWorld() {
  return Common::GetMousePosition(nullptr);
}

// A control drawn under a list that keeps its own presses: a button (scroll bars are buttons)
// or another list's touch area. A page carousel's swipe area shares them with the list.
bool KeepsItsPresses(const engine::SceneObject& object) {
  return object.GetComponent<ButtonAction>() || object.GetComponent<ScrollControlListTouch>() ||
         object.GetComponent<ScrollControlListCamera>();
}

}  // namespace

void ScrollControlListCamera::SetTarget(ScrollControlList* a_scroll_target) {
  _scroll_list = a_scroll_target;
}

engine::Camera* ScrollControlListCamera::ViewCamera() const {
  return gameObject() ? gameObject()->GetComponent<engine::Camera>() : nullptr;
}

void ScrollControlListCamera::DragStart() {
  DragStartAt(PointerWorld());
}
void ScrollControlListCamera::Drag() {
  DragAt(PointerWorld());
}
void ScrollControlListCamera::DragRelease() {
  DragReleaseAt(PointerWorld());
}

void ScrollControlListCamera::DragStartAt(engine::Vec3 a_pointer) {
  ScrollControlList* list = _scroll_list.get();
  if (!list) return;
  _base_pos = a_pointer;
  _move_pos = a_pointer;
  // Drag positions are offsets from the list's rest position, the same scale the limit checks use.
  _start_pos = list->GetScrollPos() - list->GetDefaultPos();
  _end_pos = _start_pos;
  // Must come before `_drag` is set below, because it clears that flag too.
  ResetSlideParam();
  list->SetFocusFlg(false);
  // Without this Update would go on with the spring-back and, through ResetSlideParam, end the new
  // drag.
  _focus_flg = false;
  _drag = true;
}

void ScrollControlListCamera::DragAt(engine::Vec3 a_pointer) {
  ScrollControlList* list = _scroll_list.get();
  if (!list || !_drag) return;
  list->UpdateObject();
  _move_pos = a_pointer;
  // Always start offset plus total pointer travel, so clamping in one frame leaves no error in the
  // next. From an offset of 1, a pointer 0.5 higher asks for 1.5.
  _end_pos = _start_pos + (a_pointer - _base_pos);
  CheckLimitY(_end_pos.y, _focus_margin);
  CheckLimitX(_end_pos.x, _focus_margin);
  // Only the axes the list scrolls on are replaced; the other keeps its current position.
  engine::Vec3 pos = list->GetScrollPos();
  const engine::Vec3 rest = list->GetDefaultPos();
  if (list->GetScrollVertical()) pos.y = rest.y + _end_pos.y;
  if (list->GetScrollHorizontal()) pos.x = rest.x + _end_pos.x;
  list->SetScrollPos(pos);
  list->MoveBar(list->GetRate(_end_pos).y);
}

void ScrollControlListCamera::DragReleaseAt(engine::Vec3 a_pointer) {
  ScrollControlList* list = _scroll_list.get();
  if (!list || !_drag) return;
  // The list's flag still holds the result of the last limit check: beyond an end the content
  // springs back, otherwise it slides.
  if (list->GetFocusFlg()) {
    _focus_flg = true;
    _slide_flg = false;
    _slide_speed = {};
  } else {
    // The release speed is the pointer's movement since the last DragAt: last seen at y 2.0 and
    // released at 2.3 gives 0.3 a frame.
    Slide({a_pointer.x - _move_pos.x, a_pointer.y - _move_pos.y});
  }
  _drag = false;
}

void ScrollControlListCamera::OnScroll(const engine::PointerEvent& /*event*/, engine::Vec2 delta) {
  // Noted before any early return, so FollowViewArea does not handle the same frame's wheel again
  // even when the step was ignored here.
  _wheel_frame = engine::Time::frameCount();
  ScrollControlList* list = _scroll_list.get();
  if (!list || _drag || delta.y == 0.0f) return;
  // Content follows a drag; a step away from the user shows the earlier rows.
  const engine::Vec2 row = list->GetInterval();
  const engine::Vec3 from = PointerWorld();
  engine::Vec3 to = from;
  if (list->GetScrollVertical()) to.y -= delta.y * std::abs(row.y);
  if (list->GetScrollHorizontal()) to.x += delta.y * std::abs(row.x);
  const engine::Vec2 margin = _focus_margin;
  // The step is played as a complete drag. With no margin it stops exactly at an end, and
  // releasing where the drag ended leaves no speed to slide on. For a row height of 0.5, a delta
  // of -1 raises the offset by 0.5. The margin is put back afterwards.
  _focus_margin = {};
  DragStartAt(from);
  DragAt(to);
  DragReleaseAt(to);
  _focus_margin = margin;
}

bool ScrollControlListCamera::ViewTakesPointer(engine::Vec2 screen) const {
  const engine::Camera* view = ViewCamera();
  if (!view || !view->isActiveAndEnabled() || !view->pixelRect().Contains(screen)) return false;
  const engine::ScreenHit hit = engine::Physics2D::RaycastScreen(screen);
  // Nothing under the pointer, or something seen through this list's own camera such as a row,
  // leaves the press to the list.
  if (!hit || hit.camera == view) return true;
  // A camera drawn after the list's shows a window over it.
  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  // A camera's place in the list is its rank; one that is not found ranks after all the others and
  // so counts as lying over the view.
  const auto order = [&cameras](const engine::Camera* c) {
    return std::find(cameras.begin(), cameras.end(), c) - cameras.begin();
  };
  if (order(hit.camera) > order(view)) return false;
  return !KeepsItsPresses(*hit.collider->gameObject());
}

// Runs once per Update. `_view_drag` marks a drag begun here, and only such a drag is continued
// and released here; one begun by a handler gets its events from that handler.
void ScrollControlListCamera::FollowViewArea() {
  const engine::Input* input = engine::Engine::CurrentInput();
  if (!input || !_scroll_list) return;
  if (_view_drag) {
    if (!_drag) {
      _view_drag = false;  // stopped from outside (ResetSlideParam)
    } else if (input->GetMouseButton()) {
      Drag();
      DropRowPress();
    } else {
      DragRelease();
      _view_drag = false;
    }
    return;
  }
  if (gameObject()->GetComponent<ScrollListCamera>()) return;
  const engine::Vec2 pointer = input->mousePosition();
  // A press released within the same frame is a tap, not a drag.
  if (input->GetMouseButtonDown() && input->GetMouseButton() && !_drag &&
      ViewTakesPointer(pointer)) {
    DragStart();
    _view_drag = true;
  }
  const engine::Vec2 wheel = input->mouseScrollDelta();
  if (wheel != engine::Vec2{} && _wheel_frame != engine::Time::frameCount() &&
      ViewTakesPointer(pointer)) {
    OnScroll(engine::PointerEvent{}, wheel);
  }
}

// Keeps a scroll from also counting as a tap on the row under the finger. GetSlide is clamped on
// the scrolling axis, but on the other axis it follows the finger freely, so moving across the
// list's direction drops the press as well.
void ScrollControlListCamera::DropRowPress() const {
  if (!IsButtonOutY(ScrollListRowButton::kOutRange) &&
      !IsButtonOutX(ScrollListRowButton::kOutRange)) {
    return;
  }
  const engine::Input* input = engine::Engine::CurrentInput();
  const engine::Collider2D* pressed = input ? input->pressedCollider() : nullptr;
  auto* button = pressed ? pressed->gameObject()->GetComponent<ButtonAction>() : nullptr;
  if (button && button->GetState() != ButtonAction::State::NONE)
    button->SetState(ButtonAction::State::NONE, false);
}

engine::Vec2 ScrollControlListCamera::GetSlide() const {
  return {_end_pos.x - _start_pos.x, _end_pos.y - _start_pos.y};
}

bool ScrollControlListCamera::IsButtonOutY(float range) const {
  return std::abs(GetSlide().y) > range;
}

bool ScrollControlListCamera::IsButtonOutX(float range) const {
  return std::abs(GetSlide().x) > range;
}

// Rebuilds `_end_pos` from the raw pointer and clamps only a copy, so GetSlide reports the
// finger's full travel until the next DragAt.
bool ScrollControlListCamera::ChkThisCameraLimitY() {
  if (!_scroll_list) return false;
  _end_pos = _start_pos + (_move_pos - _base_pos);
  float y = _end_pos.y;
  return CheckLimitY(y, _focus_margin);
}

// Only records the speed; Update does the moving. A slide asked for during a spring-back is
// discarded there.
void ScrollControlListCamera::Slide(engine::Vec2 a_speed) {
  _slide_speed = a_speed;
  _slide_flg = true;
}

void ScrollControlListCamera::ScrollStart() {
  SetCameraWidth();
  ResetSlideParam();
}

void ScrollControlListCamera::SetCameraRect(engine::Rect a_rect) {
  if (engine::Camera* camera = ViewCamera()) camera->SetRect(a_rect);
}

void ScrollControlListCamera::SetCameraWidth(float a_x, float a_width) {
  engine::Camera* camera = ViewCamera();
  if (!camera) return;
  engine::Rect rect = camera->rect();
  rect.x = a_x;
  rect.w = a_width;
  camera->SetRect(rect);
}

void ScrollControlListCamera::SetCameraWidth() {
  const engine::Camera* main = engine::Camera::main();
  if (!main) return;
  const engine::Rect rect = main->rect();
  SetCameraWidth(rect.x, rect.w);
}

void ScrollControlListCamera::ResetCameraRect() {
  // The engine uses a viewport from the moment it is set, so re-applying keeps it as it is.
  if (engine::Camera* camera = ViewCamera()) camera->SetRect(camera->rect());
}

// Also ends a drag: later DragAt and DragReleaseAt calls do nothing until the next DragStartAt.
void ScrollControlListCamera::ResetSlideParam() {
  _slide_flg = false;
  _slide_speed = {};
  _drag = false;
}

void ScrollControlListCamera::ResumeFocus() {
  // SuspendFocus leaves the list's flag and the target alone, so the spring-back continues to the
  // same end unless the flag was cleared in between.
  if (_scroll_list && _scroll_list->GetFocusFlg()) _focus_flg = true;
}

bool ScrollControlListCamera::CheckLimitY(float& a_y, engine::Vec2 a_margin) {
  ScrollControlList* list = _scroll_list.get();
  if (!list || !list->GetScrollVertical()) return false;
  if (a_y < 0.0f) {
    list->SetFocusFlg(true);
    _focus_target.y = 0.0f;
    if (a_y < -a_margin.y) {
      a_y = -a_margin.y;
      return true;
    }
    return false;
  }
  const float end = list->GetScrollLimit().y - list->GetParentOffset().y;
  // Content shorter than the view is pinned to the top without a spring-back. Offsets below 0 were
  // handled above, so it can still be pulled within the margin there.
  if (end < 0.0f) {
    a_y = 0.0f;
    return true;
  }
  if (a_y > end) {
    list->SetFocusFlg(true);
    _focus_target.y = end;
    if (a_y > end + a_margin.y) {
      a_y = end + a_margin.y;
      return true;
    }
    return false;
  }
  list->SetFocusFlg(false);
  return false;
}

// Mirror of the vertical check, as x offsets run from 0 down to minus the limit: with a limit of 3
// and a margin of 0.4, -3.6 becomes -3.4 and returns true.
bool ScrollControlListCamera::CheckLimitX(float& a_x, engine::Vec2 a_margin) {
  ScrollControlList* list = _scroll_list.get();
  if (!list || !list->GetScrollHorizontal()) return false;
  if (a_x > 0.0f) {
    list->SetFocusFlg(true);
    _focus_target.x = 0.0f;
    if (a_x > a_margin.x) {
      a_x = a_margin.x;
      return true;
    }
    return false;
  }
  const float end = -list->GetScrollLimit().x;
  if (a_x < end) {
    list->SetFocusFlg(true);
    _focus_target.x = end;
    if (a_x < end - a_margin.x) {
      a_x = end - a_margin.x;
      return true;
    }
    return false;
  }
  list->SetFocusFlg(false);
  return false;
}

void ScrollControlListCamera::Update() {
  ScrollControlList* list = _scroll_list.get();
  if (!list) return;
  // Input comes first, so a press in this frame stops a slide or spring-back before it moves the
  // list again.
  FollowViewArea();
  // The spring-back has priority over a slide and clears it each frame, so the two never move the
  // list together.
  if (_focus_flg) {
    _focus_flg = list->UpdatePosFocus(_focus_target, _focus_speed);
    list->SetFocusFlg(_focus_flg);
    ResetSlideParam();
    return;
  }
  if (!_slide_flg) return;
  // The call below is handed `_slide_speed` itself; the copy keeps the direction the list was
  // moving in, which picks the end to return to.
  const engine::Vec2 kept_speed = _slide_speed;
  _slide_flg =
      list->UpdatePosSlide(_slide_speed, _focus_margin, _slide_deceleration, _slide_allowance);
  // The slide stopped beyond an end. With a kept y speed of 0.3, a limit of 5 and a parent offset
  // of 1 the target is 4, the same end CheckLimitY uses.
  if (!_slide_flg && list->GetFocusFlg()) {
    _focus_target.y =
        kept_speed.y > 0.0f ? list->GetScrollLimit().y - list->GetParentOffset().y : 0.0f;
    _focus_target.x = kept_speed.x >= 0.0f ? 0.0f : -list->GetScrollLimit().x;
    _focus_flg = true;
  }
}

// Looks exactly one level up and afresh for each event, so the touch area must be a direct child
// of the camera's object; elsewhere its events are dropped.
ScrollControlListCamera* ScrollControlListTouch::Camera() const {
  engine::SceneObject* above = gameObject() ? gameObject()->parent() : nullptr;
  return above ? above->GetComponent<ScrollControlListCamera>() : nullptr;
}

// Goes through the camera's own handler, so a press here starts the same drag as one on the
// camera's collider.
void ScrollControlListTouch::OnPointerDown(const engine::PointerEvent& event) {
  if (ScrollControlListCamera* camera = Camera()) camera->OnPointerDown(event);
}
void ScrollControlListTouch::OnPointerDrag(const engine::PointerEvent& event) {
  if (ScrollControlListCamera* camera = Camera()) camera->OnPointerDrag(event);
}
void ScrollControlListTouch::OnPointerUp(const engine::PointerEvent& event) {
  if (ScrollControlListCamera* camera = Camera()) camera->OnPointerUp(event);
}

PITCH_REGISTER_COMPONENT(ScrollControlListCamera)
PITCH_REGISTER_COMPONENT(ScrollControlListTouch)
