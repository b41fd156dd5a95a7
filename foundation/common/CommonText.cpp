// Common's number and text helpers: comma grouping, averages and rounding, clamps, sums,
// frame counts, text splitting and line breaking by code point.

#include "foundation/common/CommonText.h"

#include <cmath>

#include "engine/text/Utf8.h"

std::string CommonText::GetValueCommaStr(int64_t value) {
  // Magnitude as unsigned so INT64_MIN has one.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  const std::string digits = std::to_string(magnitude);
  std::string out;
  if (value < 0) out.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: for "1234567" that is before
    // index 1 (6 left) and index 4 (3 left). The i > 0 test keeps "123" from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

float CommonText::Average(int64_t a_sum, int64_t a_num, int32_t a_digit) {
  if (a_sum == 0 || a_num == 0) return 0.0f;
  const float average = static_cast<float>(a_sum) / static_cast<float>(a_num);
  const float scale = a_digit > 0 ? std::pow(10.0f, static_cast<float>(a_digit)) : 1.0f;
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(average * scale) / scale;
}

// A negative a_digit rounds to tens, hundreds and so on.
float CommonText::ToRoundUp(float a_value, int32_t a_digit) {
  const float scale = std::pow(10.0f, static_cast<float>(a_digit));
  const float scaled = a_value * scale;
  return (a_value > 0 ? std::ceil(scaled) : std::floor(scaled)) / scale;
}

void CommonText::Clamp(int32_t& val, int32_t min, int32_t max) {
  // Swapping first makes reversed bounds work: 5 with bounds 10 and 0 stays 5.
  if (min > max) std::swap(min, max);
  val = val < min ? min : (val > max ? max : val);
}

void CommonText::Clamp(float& val, float min, float max) {
  if (min > max) std::swap(min, max);
  // A NaN value fails both comparisons and passes through unchanged.
  val = val < min ? min : (val > max ? max : val);
}

int32_t CommonText::GetCalcSum(std::span<const int32_t> int_ary) {
  // Adds as unsigned because signed overflow is undefined; INT32_MAX plus 1 gives INT32_MIN. An
  // empty span gives 0.
  uint32_t sum = 0;
  for (const int32_t v : int_ary) sum += static_cast<uint32_t>(v);
  return static_cast<int32_t>(sum);
}

int32_t CommonText::SecToFrame(float sec) {
  // 1.5 seconds give 45 frames, and 0.99 gives 29 (from 29.7). The product must fit in int32_t.
  return static_cast<int32_t>(static_cast<float>(kFrameRate) * sec);
}

std::vector<std::string> CommonText::SplitText(std::string_view aText,
                                               std::string_view aDelimiter) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= aText.size()) {
    const std::size_t end =
        aDelimiter.empty() ? std::string_view::npos : aText.find_first_of(aDelimiter, start);
    const std::size_t stop = end == std::string_view::npos ? aText.size() : end;
    // Skips empty pieces: "a,,b" split at "," gives "a" and "b", and a trailing delimiter adds
    // nothing.
    if (stop > start) out.emplace_back(aText.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::string CommonText::CreateLineText(std::string_view text, int32_t line_num) {
  if (line_num <= 0) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / static_cast<std::size_t>(line_num) + 1);
  int64_t counter = 0;
  for (std::string_view character : engine::SplitCharacters(text)) {
    // Resetting before the test below avoids a second break right before one already in the text.
    // With line_num 2, "abcde" becomes "ab\ncd\ne", while "ab\ncd" becomes "ab\nc\nd", as the
    // existing break uses up one place.
    if (character.front() == '\n') counter = 0;
    if (counter > 0 && counter % line_num == 0) out.push_back('\n');
    out.append(character);
    ++counter;
  }
  return out;
}
