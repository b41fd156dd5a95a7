// NumberText: significant-digit formatting of reals and the range-checked integer parsers.

#include "foundation/record/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace NumberText {

std::string FormatReal(double value, int significant_digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  if (significant_digits < 1) significant_digits = 1;
  if (significant_digits > 17) significant_digits = 17;

  // "-d.ddddde+XX": the rounded digits and the decimal exponent.
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                    significant_digits - 1);
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  std::string digits;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int exponent = 0;
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (negative) out.push_back('-');
  const int count = static_cast<int>(digits.size());
  if (exponent > -5 && exponent < significant_digits) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else if (count <= exponent + 1) {
      out += digits;
      out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
      out.push_back('.');
      out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return out;
  }
  out.push_back(digits[0]);
  if (count > 1) {
    out.push_back('.');
    out.append(digits, 1);
  }
  char exp_buf[16];
  std::snprintf(exp_buf, sizeof exp_buf, "E%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  out += exp_buf;
  return out;
}

namespace {

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Sign and magnitude of an integer text; false for any other form or a magnitude beyond
// `limit` (the negative limit is one more than the positive one).
bool ParseMagnitude(std::string_view text, std::uint64_t positive_limit, bool& negative,
                    std::uint64_t& magnitude) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  negative = false;
  if (b < e && (text[b] == '+' || text[b] == '-')) {
    negative = text[b] == '-';
    ++b;
  }
  if (b == e) return false;
  const std::uint64_t limit = positive_limit + (negative ? 1 : 0);
  magnitude = 0;
  // Up to 18 digits cannot overflow: the limit is checked once at the end rather than with a
  // division per digit (master cells are mostly short numbers).
  constexpr std::size_t kUncheckedDigits = 18;
  if (e - b <= kUncheckedDigits) {
    for (std::size_t i = b; i < e; ++i) {
      const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(text[i]) - '0');
      if (digit > 9) return false;
      magnitude = magnitude * 10 + digit;
    }
    return magnitude <= limit;
  }
  for (std::size_t i = b; i < e; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  bool negative;
  std::uint64_t magnitude;
  if (!ParseMagnitude(text, std::numeric_limits<std::int32_t>::max(), negative, magnitude)) {
    return std::nullopt;
  }
  const auto signed_value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(signed_value);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  bool negative;
  std::uint64_t magnitude;
  if (!ParseMagnitude(text, std::numeric_limits<std::int64_t>::max(), negative, magnitude)) {
    return std::nullopt;
  }
  // Two's complement negation covers INT64_MIN without overflow.
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace NumberText
