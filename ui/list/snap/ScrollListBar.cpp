// The snapping list camera's thumb: place from the rate, dragging scrolls the camera.
#include "ui/list/snap/ScrollListBar.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/list/ListMath.h"
#include "ui/list/snap/ScrollListCamera.h"

void ScrollListBar::Start() {
  ButtonAction::Start();
  // Without a track SetPos returns at once, so a track set later leaves the thumb in place until
  // the next SetPos.
  SetPos(0.0f);
}

void ScrollListBar::SetTrack(ScrollListCamera* a_camera, float a_length,
                             engine::SceneObject* a_obj_min, engine::SceneObject* a_obj_max) {
  _camera = a_camera;
  _length = a_length;
  _obj_min = a_obj_min;
  _obj_max = a_obj_max;
}

engine::Vec2 ScrollListBar::Pointer() const {
  ScrollListCamera* camera = _camera.get();
  return Common::GetMousePosition(camera ? camera->GetMainCamera() : nullptr).xy();
}

// Places the thumb on the line between the two end objects, in local coordinates, and keeps its
// own z. It does not call the camera, so the camera can move the thumb from MoveBar without the
// two calling each other in a loop.
void ScrollListBar::SetPos(float rate) {
  if (!_obj_min || !_obj_max || !gameObject()) return;
  _rate = rate;
  const engine::Vec3 a = _obj_min->localPosition();
  const engine::Vec3 b = _obj_max->localPosition();
  const engine::Vec3 z = gameObject()->localPosition();
  gameObject()->SetLocalPosition(
      {listmath::Lerp(a.x, b.x, rate), listmath::Lerp(a.y, b.y, rate), z.z});
}

float ScrollListBar::GetRateY(engine::Vec3 pos) const {
  if (!_obj_min || !_obj_max) return 0.0f;
  return listmath::InverseLerp(_obj_min->localPosition().y, _obj_max->localPosition().y, pos.y);
}

float ScrollListBar::GetRateX(engine::Vec3 pos) const {
  if (!_obj_min || !_obj_max) return 0.0f;
  return listmath::InverseLerp(_obj_min->localPosition().x, _obj_max->localPosition().x, pos.x);
}

void ScrollListBar::OnPointerDown(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDown(event);
  _click_pos = Pointer();
  const float r = GetRateY(gameObject()->localPosition());
  // The thumb's local y at the press, for a track centred on local zero with its rate 0 end at
  // +_length / 2. With a length of 4 and a rate of 0.25 it is 2 - 1 = 1, and dragging down by 1
  // gives y = 0, rate 0.5.
  _offset.y = _length * 0.5f - r * _length;
}

void ScrollListBar::OnPointerDrag(const engine::PointerEvent& /*event*/) {
  if (GetState() != State::SELECT) return;
  _slide_pos = Pointer();
  const float y = _slide_pos.y - _click_pos.y + _offset.y;
  const float r = GetRateY({0.0f, y, 0.0f});
  SetPos(r);
  if (ScrollListCamera* camera = _camera.get()) camera->SetPos(r);
}

void ScrollListBar::OnPointerUp(const engine::PointerEvent& /*event*/) {
  SetState(State::NONE, false);
}

PITCH_REGISTER_COMPONENT(ScrollListBar)
