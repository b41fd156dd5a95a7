// Common's number and text group: comma grouping, rounding, clamps, sums, seconds to
// frames, and splitting and joining texts.

#pragma once

// Number and text members of Common. They keep no state and may run on any thread.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/record/Value.h"

struct CommonText {
  // The game's frame rate (GameLib::Def::FRAME_RATE).
  static constexpr int32_t kFrameRate = 30;

  // "," between groups of three digits, "-" in front: -1234567 gives "-1,234,567".
  static std::string GetValueCommaStr(int64_t value);

  // 0 when the sum or the count is 0; else sum / count in single precision, rounded to
  // `a_digit` decimals (halves to the even neighbour); a digit count <= 0 rounds to whole.
  static float Average(int64_t a_sum, int64_t a_num, int32_t a_digit);

  // Rounds away from zero at `a_digit` decimals: 1.21 -> 1.3, -1.21 -> -1.3.
  static float ToRoundUp(float a_value, int32_t a_digit);

  // Clamps between the smaller and the larger bound, in either order.
  static void Clamp(int32_t& val, int32_t min, int32_t max);
  static void Clamp(float& val, float min, float max);

  // Sum, wrapping on overflow.
  static int32_t GetCalcSum(std::span<const int32_t> int_ary);

  // Frames at the game frame rate, truncated toward zero.
  static int32_t SecToFrame(float sec);

  // The non-empty pieces of `aText` split at any character of `aDelimiter`.
  static std::vector<std::string> SplitText(std::string_view aText, std::string_view aDelimiter);

  // Items' texts with the delimiter between them.
  template <class Range>
  static std::string JoinText(const Range& aList, std::string_view aDelimiter) {
    std::string out;
    bool first = true;
    for (const auto& item : aList) {
      if (!first) out += aDelimiter;
      first = false;
      out += ItemText(item);
    }
    return out;
  }

  // delimiter + item + delimiter for each non-null item: a, b with "," give ",a,,b,".
  template <class Range>
  static std::string JoinTextEx(const Range& aList, std::string_view aDelimiter) {
    std::string out;
    for (const auto& item : aList) {
      if (IsNullItem(item)) continue;
      out += aDelimiter;
      out += ItemText(item);
      out += aDelimiter;
    }
    return out;
  }

  // Inserts "\n" every `line_num` characters (UTF-8 code points); a line break of the text
  // counts as the first character of its line. line_num <= 0: the text unchanged.
  static std::string CreateLineText(std::string_view text, int32_t line_num);

 private:
  template <class T>
  static bool IsNullItem(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
      return item == nullptr;
    } else if constexpr (requires { item.has_value(); }) {
      return !item.has_value();
    } else if constexpr (std::same_as<T, Value>) {
      return item.IsNull();
    } else {
      return false;
    }
  }
  template <class T>
  static std::string ItemText(const T& item) {
    if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
      return ItemText(*item);
    } else if constexpr (requires {
                           item.has_value();
                           *item;
                         }) {
      return ItemText(*item);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(item));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, Value>) {
      return Value(item).ToText();
    } else {
      static_assert(sizeof(T) == 0, "JoinText: no text form for this item type");
    }
  }
};
