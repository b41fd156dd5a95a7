// The slider's value rules, its pointer handling and the handle placement.
#include "ui/control/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

float Slider::Fit(float value) const {
  // A NaN would pass through the clamp and never equal the stored value, so every set would count
  // as a change. Infinities also go to the minimum, even the positive one.
  if (!std::isfinite(value)) value = _min_value;
  value = std::clamp(value, _min_value, _max_value);
  // nearbyint follows the default rounding mode: halves go to the even neighbour.
  return _whole_numbers ? std::nearbyint(value) : value;
}

void Slider::SetValue(float value) {
  const float fitted = Fit(value);
  // This also ends the recursion when a callback sets the value it was just given.
  if (fitted == _value) return;
  _value = fitted;
  PlaceHandle();
  // A callback may set the value again; iterate a copy so the list may change meanwhile.
  const std::vector<ValueChanged> callbacks = _on_value_changed;
  // Passes the current _value, not fitted: if one callback changes 0.5 to 0.7, the callbacks after
  // it in this loop receive 0.7.
  for (const ValueChanged& callback : callbacks) callback(_value);
}

void Slider::SetRange(float min_value, float max_value) {
  // Written as a negation so that a NaN limit is refused too.
  if (!(min_value <= max_value)) {
    engine::LogError("Slider: the range minimum lies above its maximum");
    return;
  }
  _min_value = min_value;
  _max_value = max_value;
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _whole_numbers = whole;
  SetValue(_value);
}

void Slider::SetHandle(engine::SceneObject* handle) {
  _handle = handle;
  PlaceHandle();
}

// With a collider 4 wide at offset 1, local x = 2 gives (2 - 1) / 4 + 0.5 = 0.75, which is 7.5 in
// a range of 0 to 10. Points beyond the edges give the limits. Without a usable width the current
// value is returned, so a press changes nothing.
float Slider::ValueAt(engine::Vec3 world) const {
  const auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!box || box->size().x <= 0.0f) return _value;
  const engine::Vec3 local = gameObject()->InverseTransformPoint(world);
  const float t = std::clamp((local.x - box->offset().x) / box->size().x + 0.5f, 0.0f, 1.0f);
  return _min_value + t * (_max_value - _min_value);
}

void Slider::Start() {
  if (!_handle_name.empty()) {
    _handle = gameObject()->Find(_handle_name);
    if (!_handle)
      engine::LogError("Slider '" + gameObject()->Path() + "': no handle at " + _handle_name);
  }
  PlaceHandle();
}

void Slider::OnPointerDown(const engine::PointerEvent& event) {
  // Kept for drag events that arrive without a camera of their own.
  _press_camera = event.camera;
  SetValue(ValueAt(event.worldPosition));
}

void Slider::OnPointerDrag(const engine::PointerEvent& event) {
  if (const std::optional<engine::Vec3> point = DragPoint(event)) SetValue(ValueAt(*point));
}

std::optional<engine::Vec3> Slider::DragPoint(const engine::PointerEvent& event) const {
  if (event.camera) return event.worldPosition;
  const engine::Camera* camera = _press_camera.get();
  if (!camera) return std::nullopt;  // the pressing camera is gone: the value stays
  return camera->ScreenToWorld({event.screenPosition.x, event.screenPosition.y, 0.0f});
}

// The inverse of ValueAt: 7.5 of 0 to 10 on that same collider gives 1 + 0.25 * 4 = 2. An empty
// range puts the handle at the left edge. Only x is changed, so the handle keeps its own y and z.
void Slider::PlaceHandle() {
  engine::SceneObject* handle = _handle.get();
  const auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!handle || !box) return;
  const float span = _max_value - _min_value;
  const float t = span > 0.0f ? (_value - _min_value) / span : 0.0f;
  engine::Vec3 p = handle->localPosition();
  p.x = box->offset().x + (t - 0.5f) * box->size().x;
  handle->SetLocalPosition(p);
}

void Slider::ReadProperties(const engine::PropertyReader& reader) {
  const float min_value = reader.GetFloat("minValue", _min_value);
  const float max_value = reader.GetFloat("maxValue", _max_value);
  if (min_value <= max_value) {
    _min_value = min_value;
    _max_value = max_value;
  } else {
    reader.Error("minValue must not lie above maxValue");
  }
  _whole_numbers = reader.GetBool("wholeNumbers", _whole_numbers);
  // Read after the range and the whole-number flag, which Fit depends on. Assigned directly, so no
  // callback runs; Start places the handle.
  _value = Fit(reader.GetFloat("value", _min_value));
  _handle_name = reader.GetString("handle", _handle_name);
}

PITCH_REGISTER_COMPONENT(Slider)
