// Cursor over "AJ" records ("AJ" + a JSON array), both to build them and to read typed values.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// Cursor over an "AJ" record: "AJ" followed by a JSON array of the values. Records the client
// writes hold texts only; the server's may hold any JSON kind. Typed reads of a value that is
// missing or of the wrong kind give T{} and fail status().
class AJStrParser {
 public:
  static constexpr std::string_view MAGIC_NUMBER = "AJ";

  // A text beginning with "AJ" replaces the list (an array's elements, or an object's member
  // values) and rewinds; any other text changes nothing. False when nothing was imported;
  // malformed JSON after "AJ" also fails status().
  bool ImportString(std::string_view text);

  // Appends the value's text: enumerations and integers in decimal, texts as they are.
  template <typename T>
  void Add(const T& value);
  void AddNull() { _val_list.emplace_back(); }

  // "AJ" + the list as compact JSON.
  std::string CreateString() const;
  void Clear();
  bool IsEmpty() const { return _val_list.empty(); }
  int Count() const { return static_cast<int>(_val_list.size()); }

  // Targets: int32_t (a text parsed, or an int32), float (the value's text parsed),
  // std::string (a text, or null as the empty text), DateTime (an int32 of compact seconds)
  // and enumerations (an int32).
  template <typename T>
  T GetVal(int index);
  template <typename T>
  T GetValInc() {
    return GetVal<T>(_val_index++);
  }

  const ReadStatus& status() const { return _status; }

 private:
  const Value* At(int index, const char* target);
  void WrongKind(int index, const Value& value, const char* target);
  std::int32_t ReadInt32(int index);
  std::optional<std::int32_t> ExactInt32(int index, const char* target);
  float ReadFloat(int index);
  DateTime ReadDate(int index);
  std::string ReadText(int index);

  List _val_list;
  int _val_index = 0;
  ReadStatus _status;
};

template <typename T>
void AJStrParser::Add(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    _val_list.emplace_back(std::to_string(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_same_v<T, bool>) {
    _val_list.emplace_back(value ? "True" : "False");
  } else if constexpr (std::is_integral_v<T>) {
    _val_list.emplace_back(std::to_string(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    _val_list.emplace_back(Value(value).ToText());
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>,
                  "AJStrParser adds numbers, enumerations and texts");
    _val_list.emplace_back(std::string(std::string_view(value)));
  }
}

template <typename T>
T AJStrParser::GetVal(int index) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return ReadInt32(index);
  } else if constexpr (std::is_same_v<T, float>) {
    return ReadFloat(index);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return ReadDate(index);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadText(index);
  } else {
    static_assert(std::is_enum_v<T>,
                  "AJStrParser reads int32, float, text, DateTime and "
                  "enumerations");
    return static_cast<T>(ExactInt32(index, "an enumeration").value_or(0));
  }
}
