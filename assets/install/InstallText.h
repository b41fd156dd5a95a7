#pragma once

// Whole-number fields of the install's texts (lists, record, install information): the whole
// field must be the number, so "12k" or "" never reads as a count.

#include <charconv>
#include <optional>
#include <string_view>

namespace GameLib {

template <class Int>
std::optional<Int> ParseWholeNumber(std::string_view text) {
  Int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace GameLib
