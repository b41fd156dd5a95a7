// Parsing of "#RRGGBB" texts and the table of plain colour names.
#include "display/ColorManager.h"

#include <array>
#include <utility>

#include "engine/text/Strings.h"

// The length and '#' tests come first so that the fixed indices 1 to 6 below stay in range.
// Failure gives alpha 0 and success alpha 1, so "#000000" (opaque black) can be told from a
// malformed text.
engine::Color ColorManager::GetColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  std::array<float, 3> channel{};
  for (size_t i = 0; i < 3; ++i) {
    // Digit pairs sit at 1-2, 3-4 and 5-6. For "#FF9999" red is 15 * 16 + 15 = 255, giving 1.0,
    // and green is 9 * 16 + 9 = 153, giving 0.6.
    const int hi = engine::HexDigitValue(text[1 + i * 2]);
    const int lo = engine::HexDigitValue(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color{channel[0], channel[1], channel[2], 1.0f};
}

engine::Color ColorManager::GetNormalColor(std::string_view name) {
  // Names match exactly, so each accepted spelling needs its own row. The 32 must follow the row
  // count: more rows do not compile, fewer leave empty keys that an empty name would match.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kNames{{
      {"white", "#FFFFFF"},     {"White", "#FFFFFF"},     {"WHITE", "#FFFFFF"},
      {"black", "#000000"},     {"Black", "#000000"},     {"BLACK", "#000000"},
      {"red", "#FF0000"},       {"Red", "#FF0000"},       {"RED", "#FF0000"},
      {"green", "#00FF00"},     {"Green", "#00FF00"},     {"GREEN", "#00FF00"},
      {"blue", "#0000FF"},      {"Blue", "#0000FF"},      {"BLUE", "#0000FF"},
      {"pink", "#FF9999"},      {"Pink", "#FF9999"},      {"PINK", "#FF9999"},
      {"yellow", "#FFDD00"},    {"Yellow", "#FFDD00"},    {"YELLOW", "#FFDD00"},
      {"gray", "#808080"},      {"Gray", "#808080"},      {"GRAY", "#808080"},
      {"darkgray", "#BFBFBF"},  {"Darkgray", "#BFBFBF"},  {"DarkGray", "#BFBFBF"},
      {"DARKGRAY", "#BFBFBF"},  {"lightgray", "#3F3F3F"}, {"Lightgray", "#3F3F3F"},
      {"LightGray", "#3F3F3F"}, {"LIGHTGRAY", "#3F3F3F"},
  }};
  for (const auto& [key, text] : kNames)
    if (key == name) return GetColor(text);
  return GetColor(COLOR_WHITE);
}
