/*
 * Formats whole numbers with commas and floats in the fewest digits that read back to the same
 * value.
 */
#include "rankings/record/RecordTexts.h"

#include <charconv>

#include "foundation/common/Common.h"

namespace GameRecord {

std::string Comma(int64_t value) {
  return Common::GetValueCommaStr(value);
}

std::string Shortest(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminator, so the end pointer gives the length.
  return std::string(text, result.ptr);
}

}  // namespace GameRecord
