// A horizontal slider on a 2D box collider: a value in a range, optional whole-number steps,
// pressed or dragged along the collider to set, with a report of every change of its value.
#pragma once

// The collider's width spans the range (its left edge is the minimum). A child named by the
// template property "handle" (optional) is placed along the width at the value. The value
// changed callbacks run whenever the value becomes different, set by a drag or by code, so
// a screen that sets the value itself hears about it too. Template properties: "minValue",
// "maxValue", "wholeNumbers", "value", "handle".

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class Slider : public engine::Component, public engine::PointerHandler {
 public:
  using ValueChanged = std::function<void(float)>;

  float value() const { return _value; }
  float minValue() const { return _min_value; }
  float maxValue() const { return _max_value; }
  bool wholeNumbers() const { return _whole_numbers; }
  // Clamped to the range (and rounded to the nearest whole number, halves to even, when
  // whole numbers are on); the callbacks run when the result differs from the value.
  void SetValue(float value);
  // A range with min above max is refused (logged); the value is brought into the new range.
  void SetRange(float min_value, float max_value);
  void SetWholeNumbers(bool whole);
  // The object moved along the width at the value (null: none).
  void SetHandle(engine::SceneObject* handle);
  void AddValueChanged(ValueChanged callback) { _on_value_changed.push_back(std::move(callback)); }
  void ClearValueChanged() { _on_value_changed.clear(); }
  // The value under a world point, from its place along the collider.
  float ValueAt(engine::Vec3 world) const;

  void Start() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  float Fit(float value) const;
  // Off the collider a drag event has no world point: the pressing camera maps the screen.
  std::optional<engine::Vec3> DragPoint(const engine::PointerEvent& event) const;
  void PlaceHandle();

  float _min_value = 0.0f;
  float _max_value = 1.0f;
  float _value = 0.0f;
  bool _whole_numbers = false;
  std::string _handle_name;
  engine::ObjRef<engine::SceneObject> _handle;
  engine::ObjRef<engine::Camera> _press_camera;
  std::vector<ValueChanged> _on_value_changed;
};
