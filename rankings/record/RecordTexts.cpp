#include "rankings/record/RecordTexts.h"

#include <charconv>
#include <limits>

#include "foundation/common/Common.h"

namespace GameRecord {

std::string Comma(int64_t value) {
  return Common::GetValueCommaStr(value);
}

std::string Grouped(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::to_string(value);
  return Comma(value);
}

std::string Shortest(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace GameRecord
