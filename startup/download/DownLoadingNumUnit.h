// The mini game's digit display: one digit object a place, made afresh at every redraw.
#pragma once

// Template properties: "places" (five paths, ones to ten-thousands: where each place's digit
// goes) and "digits" (ten paths of the digit objects 0 to 9 that are copied; kept hidden).
// Numbers below 0 show 0; one of six digits or more shows its first five. A redraw destroys
// every digit of the one before, so none outlives it.

#include <array>
#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace Downloading {

class DownLoadingNumUnit : public engine::Component {
 public:
  static constexpr int kPlaces = 5;

  void num(int32_t value);
  void color(engine::Color tint);
  int32_t shown() const { return _shown; }
  // The digit shown at a place (0 the ones), or null.
  engine::SceneObject* DigitAt(int place) const { return _digits[place].get(); }
  // The digits a number shows, most significant first.
  static std::array<int, kPlaces> DigitsOf(int32_t value, int* count);

  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<engine::SceneObject>, kPlaces> _places;
  std::array<engine::ObjRef<engine::SceneObject>, 10> num_obj_list;

 private:
  std::array<engine::ObjRef<engine::SceneObject>, kPlaces> _digits;
  int32_t _shown = -1;
  engine::Color _tint = engine::Color::White();
};

}  // namespace Downloading
