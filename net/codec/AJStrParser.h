// Cursor over "AJ" records ("AJ" + a JSON array), both to build them and to read typed values.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/RecordCursor.h"

// Cursor over an "AJ" record: "AJ" followed by a JSON array of the values. Records the client
// writes hold texts only; the server's may hold any JSON kind. Typed reads of a value that is
// missing or of the wrong kind give T{} and fail status().
class AJStrParser : public RecordCursor<AJStrParser, List> {
 public:
  static constexpr const char* ITEM_NOUN = "value";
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
  bool IsEmpty() const { return _val_list.empty(); }

  // GetVal targets: int32_t (a text parsed, or an int32), float (the value's text parsed),
  // std::string (a text, or null as the empty text), DateTime (an int32 of compact seconds)
  // and enumerations (an int32).

 private:
  friend class RecordCursor<AJStrParser, List>;
  void WrongKind(int index, const Value& value, const char* target);
  std::int32_t ReadInt32(int index);
  std::optional<std::int32_t> ExactInt32(int index, const char* target);
  float ReadFloat(int index);
  DateTime ReadDate(int index);
  std::string ReadText(int index);
  std::int32_t ReadEnum(int index) { return ExactInt32(index, "an enumeration").value_or(0); }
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
