/*
 * Parses a Value's text form strictly, with one template serving both number types.
 */
#include "match/sim/RecordRead.h"

#include <charconv>
#include <string>

#include "foundation/record/Value.h"

namespace LeagueGame2 {
namespace {

template <class T>
std::optional<T> ReadNumber(const Value& v) {
  const std::string text = v.ToText();
  T out{};
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, out);
  // Text left over after the number means none, so "1.5" is refused as a whole number but accepted
  // as a decimal; overflow is refused too.
  if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return out;
}

}  // namespace

std::optional<int32_t> ReadWholeNumber(const Value& v) {
  return ReadNumber<int32_t>(v);
}

std::optional<float> ReadDecimalNumber(const Value& v) {
  return ReadNumber<float>(v);
}

}  // namespace LeagueGame2
