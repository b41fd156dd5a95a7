// The GUI scaling and the control-character filter.
#include "ui/gui/GuiScaler.h"

#include "engine/Engine.h"
#include "engine/text/Utf8.h"

// Maps design rectangles to screen pixels with one scale and one offset. Calc works these out from
// the aspect ratios, and GetRect and GetRectHalf only apply them, so Calc has to run again when
// the screen size changes.
GuiScaler::GuiScaler(float a_fix_width, float a_fix_height, bool a_is_portrait) {
  Calc(a_fix_width, a_fix_height, a_is_portrait);
}

// Without a running engine the given size also stands in for the screen.
void GuiScaler::Calc(float a_width, float a_height, bool a_is_portrait) {
  const engine::Engine* e = engine::Engine::Current();
  const float w = e ? static_cast<float>(e->screenWidth()) : a_width;
  const float h = e ? static_cast<float>(e->screenHeight()) : a_height;
  Calc(a_width, a_height, a_is_portrait, w, h);
}

void GuiScaler::Calc(float a_width, float a_height, bool a_is_portrait, float screen_width,
                     float screen_height) {
  const float design_w = a_is_portrait ? a_height : a_width;
  const float design_h = a_is_portrait ? a_width : a_height;
  if (design_w <= 0 || design_h <= 0 || screen_width <= 0 || screen_height <= 0) {
    _scale = 1.0f;  // nothing sensible to fit: draw 1:1
    _offset = {};
    return;
  }
  // Below 1 the screen is narrower than the design and width limits the scale. A 1138 x 1280
  // screen gives r = 0.5, scale 1 and band_y 0.25, so the offset is (0, 320).
  const float r = (screen_width / screen_height) / (design_w / design_h);
  float band_x = 0.0f, band_y = 0.0f;
  if (r < 1.0f) {
    _scale = screen_width / design_w;
    band_y = (1.0f - r) * 0.5f;
  } else {
    _scale = screen_height / design_h;
    band_x = (1.0f - 1.0f / r) * 0.5f;
  }
  _offset = {band_x * screen_width, band_y * screen_height};
}

engine::Rect GuiScaler::GetRect(float a_x, float a_y, float a_width, float a_height) const {
  return {_offset.x + _scale * a_x, _offset.y + _scale * a_y, _scale * a_width, _scale * a_height};
}

// Halves the finished rectangle, offset included, not just its size.
engine::Rect GuiScaler::GetRectHalf(float x, float y, float width, float height) const {
  const engine::Rect r = GetRect(x, y, width, height);
  return {r.x * 0.5f, r.y * 0.5f, r.w * 0.5f, r.h * 0.5f};
}

std::string GuiScaler::SetNoLineBreakString(std::string_view a_str) {
  std::string out;
  out.reserve(a_str.size());
  for (std::string_view ch : engine::SplitCharacters(a_str)) {
    const char32_t c = engine::DecodeCharacter(ch);
    // Tabs and line breaks are dropped without a space in their place: "a", CR, LF, "b" becomes
    // "ab".
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) continue;  // the control characters (Cc)
    out += ch;
  }
  return out;
}
