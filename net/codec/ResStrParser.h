// Cursor over a tab-separated (or otherwise separated) server record with typed reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

// Cursor over a separated server record: fields joined by one separator (tab unless set
// otherwise); an empty field between two separators is a field. Typed reads of a field that is
// missing or does not convert give T{} and fail status().
class ResStrParser {
 public:
  void SetSeparator(char separator) { _separator = separator; }
  void ImportString(std::string_view text);
  int Count() const { return static_cast<int>(_val_list.size()); }
  void Clear();

  // Targets: int32_t, int64_t, float, std::string, DateTime (compact seconds) and
  // enumerations (by their number).
  template <typename T>
  T GetVal(int index);
  template <typename T>
  T GetValInc() {
    return GetVal<T>(_val_index++);
  }

  const ReadStatus& status() const { return _status; }

 private:
  const std::string* Field(int index, const char* target);
  std::int32_t ReadInt32(int index);
  std::int64_t ReadInt64(int index);
  float ReadFloat(int index);
  DateTime ReadDate(int index);
  std::string ReadText(int index);

  std::vector<std::string> _val_list;
  int _val_index = 0;
  char _separator = '\t';
  ReadStatus _status;
};

template <typename T>
T ResStrParser::GetVal(int index) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return ReadInt32(index);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return ReadInt64(index);
  } else if constexpr (std::is_same_v<T, float>) {
    return ReadFloat(index);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return ReadDate(index);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadText(index);
  } else {
    static_assert(std::is_enum_v<T>,
                  "ResStrParser reads int32, int64, float, text, DateTime "
                  "and enumerations");
    return static_cast<T>(ReadInt32(index));
  }
}
