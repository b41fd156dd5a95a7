// The screen-space button's image look, scroll-view hit check and long press.
#include "ui/control/ButtonAction2.h"

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonActionCore.inl"

// Gives the screen-space button its image look and narrows when a touch counts. The shared core
// calls these overrides: the scroll-view test accepts or refuses a press or release, and the held
// hook turns a long press into its own callback. A press records the object's position, which a
// drag then compares with the current one. Start prepares images, rest scale and scroll rect
// before the core's own start.
template class ButtonActionCore<ButtonAction2>;

void ButtonAction2::AddImage(engine::UIImage* a_image) {
  ButtonLook::AddTarget(_image_list, a_image);
}

void ButtonAction2::SetAllImageListColor(engine::Color color) {
  ButtonLook::ColorTargets(_image_list, color);
}

const std::shared_ptr<engine::Material>& ButtonAction2::PressMaterial() const {
  return ButtonMaterials::Action2();
}

const std::shared_ptr<engine::Material>& ButtonAction2::NormalMaterial() const {
  static const std::shared_ptr<engine::Material> plain;  // images draw plainly without one
  return plain;
}

void ButtonAction2::SetEnableScrollView(bool enable) {
  _is_scroll_view_hit_check = enable;
  UpdateScrollViewTarget_Auto();
}

// Takes the nearest ScrollViewport, starting at the button itself, and does not follow later
// reparenting; with none found the rect stays null and hits count everywhere.
void ButtonAction2::UpdateScrollViewTarget_Auto() {
  _scroll_rect = nullptr;
  for (engine::SceneObject* o = gameObject(); o; o = o->parent()) {
    if (o->GetComponent<ScrollViewport>()) {
      _scroll_rect = o->GetComponent<engine::RectTransform>();
      return;
    }
  }
}

bool ButtonAction2::IsHitRectInPoint(float left, float top, float right, float bottom,
                                     engine::Vec2 point) {
  return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
}

bool ButtonAction2::IsScrollViewHitCheck() const {
  const engine::RectTransform* rect = _scroll_rect.get();
  if (!_is_scroll_view_hit_check || !rect) return true;
  const engine::Vec3 p = Common::GetMousePosition(nullptr);
  // The lower corner's y goes in as `top`, since the test needs the smaller value there: corners
  // (100, 200) and (500, 800) accept the point (300, 200), as the edges are inclusive.
  const auto corners = rect->GetWorldCorners();  // 0 bottom left, 2 top right
  return IsHitRectInPoint(corners[0].x, corners[0].y, corners[2].x, corners[2].y, p.xy());
}

void ButtonAction2::ResetScale() {
  gameObject()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The callback runs while the state is still SELECT; the state change that follows clears
// _isPressed through OnStateChanged.
void ButtonAction2::OnHeldPastInterval() {
  if (!_pressed_action) return;
  _pressed_action(this);
  SetState(_decision_state, false);
}

void ButtonAction2::OnPointerDown(const engine::PointerEvent& event) {
  if (!_invalid_flg && IsScrollViewHitCheck()) _click_obj_world_pos = gameObject()->position();
  ButtonActionCore<ButtonAction2>::OnPointerDown(event);
}

void ButtonAction2::OnPointerUp(const engine::PointerEvent& event) {
  // With a long-press callback, a release after the long press only ends the press.
  if (_state != State::NONE && !_invalid_flg && IsScrollViewHitCheck() && _pressed_action &&
      _isPressed) {
    SetState(_decision_state, false);
    return;
  }
  ButtonActionCore<ButtonAction2>::OnPointerUp(event);
}

void ButtonAction2::OnPointerDrag(const engine::PointerEvent&) {
  if (!_is_obj_move_click_cancel || _state == State::NONE) return;
  const engine::Vec3 d = gameObject()->position() - _click_obj_world_pos;
  // Measures the button's own movement, not the finger's: 1e-10 is a squared distance, so a shift
  // of 0.00001 units or more, as when a list scrolls, cancels the press.
  if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) SetState(State::NONE, false);
}

void ButtonAction2::Start() {
  // The button's own image is only a fallback: images added before Start keep it out of the list.
  if (_image_list.empty())
    if (engine::UIImage* own = gameObject()->GetComponent<engine::UIImage>()) AddImage(own);
  _start_scale = gameObject()->localScale();
  if (_is_scroll_view_hit_check && !_scroll_rect) UpdateScrollViewTarget_Auto();
  ButtonActionCore<ButtonAction2>::Start();
}

void ButtonAction2::ReadProperties(const engine::PropertyReader& reader) {
  ButtonActionCore<ButtonAction2>::ReadProperties(reader);
  _is_scroll_view_hit_check = reader.GetBool("scrollViewHitCheck", _is_scroll_view_hit_check);
  _is_obj_move_click_cancel = reader.GetBool("objMoveClickCancel", _is_obj_move_click_cancel);
}

PITCH_REGISTER_COMPONENT(ButtonAction2)
PITCH_REGISTER_COMPONENT(ScrollViewport)
