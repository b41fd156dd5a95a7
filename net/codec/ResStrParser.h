// Cursor over a tab-separated (or otherwise separated) server record with typed reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/time/DateTime.h"
#include "net/codec/RecordCursor.h"

// Cursor over a separated server record: fields joined by one separator (tab unless set
// otherwise); an empty field between two separators is a field. Typed reads of a field that is
// missing or does not convert give T{} and fail status().
class ResStrParser : public RecordCursor<ResStrParser, std::vector<std::string>> {
 public:
  static constexpr const char* ITEM_NOUN = "field";

  void SetSeparator(char separator) { _separator = separator; }
  void ImportString(std::string_view text);

  // GetVal targets: int32_t, int64_t, float, std::string, DateTime (compact seconds) and
  // enumerations (by their number).

 private:
  friend class RecordCursor<ResStrParser, std::vector<std::string>>;
  std::int32_t ReadInt32(int index);
  std::int64_t ReadInt64(int index);
  float ReadFloat(int index);
  DateTime ReadDate(int index);
  std::string ReadText(int index);
  std::int32_t ReadEnum(int index) { return ReadInt32(index); }

  char _separator = '\t';
};
