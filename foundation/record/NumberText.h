// Number texts as the server reads and writes them: the general decimal form of reals and
// strict integer parsing.

#pragma once

// Number texts in the forms the game server and its tools use: integers parsed like the
// server-side integer reader, reals printed in the general decimal form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// General decimal form with at most `significant_digits` digits and no trailing zeros:
// fixed notation while the decimal exponent lies in (-5, significant_digits), else
// "d.dddE+XX"; "NaN", "Infinity", "-Infinity" for the special values; zero is "0".
std::string FormatReal(double value, int significant_digits);
inline std::string FormatDouble(double value) {
  return FormatReal(value, 15);
}
inline std::string FormatFloat(float value) {
  return FormatReal(value, 7);
}

// Integer texts: optional surrounding white space, an optional sign, decimal digits only;
// empty when the text has another form or the value is out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace NumberText
