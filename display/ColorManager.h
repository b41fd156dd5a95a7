// The named colours of the screens (point gains and losses, warnings, positions) and the
// parsing of colour texts and colour names.
#pragma once

// The system's named colours and colour texts ("#" and six hexadecimal digits) as colours.

#include <string_view>

#include "engine/math/Math.h"

class ColorManager {
 public:
  static constexpr std::string_view COLOR_ADD_POINT = "#41D9FF";
  static constexpr std::string_view COLOR_PARAM_ADD_POINT = "#41D9FF";
  static constexpr std::string_view COLOR_LESS_POINT = "#FF9999";
  static constexpr std::string_view COLOR_PARAM_LESS_POINT = "#FF9999";
  static constexpr std::string_view COLOR_WARNING = "#dd0000";
  static constexpr std::string_view COLOR_SHOP = "#AAFF77";
  static constexpr std::string_view COLOR_ATTENTION_RED = "#C02020";
  static constexpr std::string_view COLOR_WHITE = "#FFFFFF";
  static constexpr std::string_view COLOR_BLACK = "#000000";
  static constexpr std::string_view COLOR_RED = "#FF0000";
  static constexpr std::string_view COLOR_GREEN = "#00FF00";
  static constexpr std::string_view COLOR_BLUE = "#0000FF";
  static constexpr std::string_view COLOR_PINK = "#FF9999";
  static constexpr std::string_view COLOR_YELLOW = "#FFDD00";
  static constexpr std::string_view COLOR_GRAY = "#808080";
  // The lighter grey; COLOR_LIGHTGRAY is the darker one.
  static constexpr std::string_view COLOR_DARKGRAY = "#BFBFBF";
  static constexpr std::string_view COLOR_LIGHTGRAY = "#3F3F3F";
  static constexpr std::string_view COLOR_FW = "#E41C5E";
  static constexpr std::string_view COLOR_MF = "#BC8900";
  static constexpr std::string_view COLOR_DF = "#00A8FF";
  static constexpr std::string_view COLOR_GK = "#1A9613";
  static constexpr std::string_view COLOR_BENCH = "#0556A9";

  // "#RRGGBB" (either case) as an opaque colour; anything else the clear colour (0, 0, 0, 0).
  static engine::Color GetColor(std::string_view text);
  // The colour of a listed name ("red", "Red", "RED", ...); white for any other name.
  static engine::Color GetNormalColor(std::string_view name);
};
