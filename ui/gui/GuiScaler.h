// Design-screen rectangles (1138 x 640) to screen pixels for the immediate-mode GUI, with the
// same bars as the fitted cameras; and the one-line text filter of pasted input.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

class GuiScaler {
 public:
  GuiScaler(float a_fix_width, float a_fix_height, bool a_is_portrait);

  // For the current screen size.
  void Calc(float a_width, float a_height, bool a_is_portrait);
  // The same for a given screen size.
  void Calc(float a_width, float a_height, bool a_is_portrait, float screen_width,
            float screen_height);
  engine::Rect GetRect(float a_x, float a_y, float a_width, float a_height) const;
  engine::Rect GetRect(const engine::Rect& rect) const {
    return GetRect(rect.x, rect.y, rect.w, rect.h);
  }
  engine::Rect GetRectHalf(float x, float y, float width, float height) const;
  engine::Rect GetRectHalf(const engine::Rect& rect) const {
    return GetRectHalf(rect.x, rect.y, rect.w, rect.h);
  }
  float GetScaleRate() const { return _scale; }
  engine::Vec2 offset() const { return _offset; }
  // Without control characters, so a pasted text stays on one line.
  static std::string SetNoLineBreakString(std::string_view a_str);

 private:
  float _scale = 1.0f;
  engine::Vec2 _offset;
};

// The client's build number (nothing reads it).
struct BuildNumber {
  static constexpr int Number = 55;
};
