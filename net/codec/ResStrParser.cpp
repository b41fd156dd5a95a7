// Splitting a separated server record into fields and the typed field reads.
#include "net/codec/ResStrParser.h"

#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

void ResStrParser::ImportString(std::string_view text) {
  _val_list.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(_separator, start);
    _val_list.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  _val_index = 0;
}

std::int32_t ResStrParser::ReadInt32(int index) {
  const std::string* field = At(index, "int32");
  if (!field) return 0;
  if (auto value = NumberText::ParseInt32(*field)) return *value;
  _status.Fail("field " + std::to_string(index) + " \"" + *field + "\" is not a 32-bit integer");
  return 0;
}

std::int64_t ResStrParser::ReadInt64(int index) {
  const std::string* field = At(index, "int64");
  if (!field) return 0;
  if (auto value = NumberText::ParseInt64(*field)) return *value;
  _status.Fail("field " + std::to_string(index) + " \"" + *field + "\" is not a 64-bit integer");
  return 0;
}

float ResStrParser::ReadFloat(int index) {
  const std::string* field = At(index, "float");
  float value = 0;
  if (!field || CastMethod::ParseFloat(*field, value)) return value;
  _status.Fail("field " + std::to_string(index) + " \"" + *field + "\" is not a number");
  return 0;
}

DateTime ResStrParser::ReadDate(int index) {
  const std::string* field = At(index, "compact time");
  if (!field) return DateTime::MinValue();
  if (auto seconds = NumberText::ParseInt32(*field)) {
    return TimeManager::ConvToDatetimeFromSquadSec(*seconds);
  }
  _status.Fail("field " + std::to_string(index) + " \"" + *field + "\" is not compact seconds");
  return DateTime::MinValue();
}

std::string ResStrParser::ReadText(int index) {
  const std::string* field = At(index, "text");
  return field ? *field : std::string();
}
