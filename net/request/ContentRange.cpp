/*
 * Reads header text strictly: each range parser checks a fixed prefix and cuts out the digits, and
 * ParseByteCount must accept every piece or the whole result is none.
 */
#include "net/request/ContentRange.h"

#include <charconv>

std::optional<int64_t> ParseByteCount(std::string_view text) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text and overflow set ec; from_chars stops at the first character it cannot use, so
  // "12a" fails the end test.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<ContentRange> ParseContentRange(std::string_view text) {
  constexpr std::string_view kUnit = "bytes ";
  if (!text.starts_with(kUnit)) return std::nullopt;
  text.remove_prefix(kUnit.size());
  const std::size_t dash = text.find('-');
  const std::size_t slash = text.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) {
    return std::nullopt;
  }
  auto first = ParseByteCount(text.substr(0, dash));
  auto last = ParseByteCount(text.substr(dash + 1, slash - dash - 1));
  auto total = ParseByteCount(text.substr(slash + 1));
  // "bytes 100-199/200" gives first 100 and total 200; last is an index, so "bytes 100-200/200"
  // fails.
  if (!first || !last || !total || *last < *first || *last >= *total) return std::nullopt;
  return ContentRange{*first, *total};
}

std::optional<int64_t> ParseUnsatisfiedRange(std::string_view text) {
  constexpr std::string_view kUnsatisfied = "bytes */";
  if (!text.starts_with(kUnsatisfied)) return std::nullopt;
  return ParseByteCount(text.substr(kUnsatisfied.size()));
}
