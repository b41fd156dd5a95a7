// Typed reads of one key of a server record, with a default and a ReadStatus for failures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Strings.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

// Typed reads of one key of a record with a default. An absent key or a null value gives the
// default; a present value that does not convert gives the default and fails `status` with the
// key and the reason. Conversions go through the value's text form (an integer in decimal, a
// bool as True/False), so the text "12" and the number 12 both read as 12.
class CastMethod {
 public:
  static std::int32_t GetInt(const Dict& dict, std::string_view key, std::int32_t def,
                             ReadStatus& status);
  static std::int64_t GetLong(const Dict& dict, std::string_view key, std::int64_t def,
                              ReadStatus& status);
  static float GetFloat(const Dict& dict, std::string_view key, float def, ReadStatus& status);
  static std::string GetString(const Dict& dict, std::string_view key, std::string_view def,
                               ReadStatus& status);
  // GetString into a row's one-word text, read where the value holds it.
  static CompactText GetText(const Dict& dict, std::string_view key, std::string_view def,
                             ReadStatus& status);
  // A bool as it is, a number true when not 0, a text "true"/"false" in any letter case.
  static bool GetBoolean(const Dict& dict, std::string_view key, bool def, ReadStatus& status);
  // Date texts: with "-" as "yyyy-MM-dd HH:mm:ss", else as the 14 digits "yyyyMMddHHmmss".
  // GetDate parses its default text the same way.
  static DateTime GetDate(const Dict& dict, std::string_view key, std::string_view def,
                          ReadStatus& status);
  static DateTime GetDate2(const Dict& dict, std::string_view key, DateTime def,
                           ReadStatus& status);

  // Hands `read` each field with its key: the field's name without its leading underscore
  // (see PITCH_CAST_FIELDS).
  template <class Read, class... Fields>
  static void ReadNamed(std::string_view names, Read read, Fields&... fields) {
    (read(KeyOfField(engine::TakeListedName(names)), fields), ...);
  }
  static std::string_view KeyOfField(std::string_view name) {
    return name.starts_with('_') ? name.substr(1) : name;
  }

  // The text conversions, shared with the positional record readers.
  static bool ParseFloat(std::string_view text, float& out);
  static bool ParseDate(std::string_view text, DateTime& out);

  // A value's text form for one conversion: a text is read where it is held, anything else
  // is printed into `made`. Used as a temporary, while the value lives.
  struct TextForm {
    explicit TextForm(const Value& value) {
      if (const auto held = value.TryGetText()) {
        text = *held;
      } else {
        made = value.ToText();
        text = made;
      }
    }
    TextForm(const TextForm&) = delete;
    TextForm& operator=(const TextForm&) = delete;
    std::string made;
    std::string_view text;  // into `made` or the value
  };
};

// In a record's reader, for fields named as their keys with a leading underscore, each read by
// the same getter with its zero default:
//   PITCH_CAST_FIELDS(GetInt, row, status, _man_id, _lv);
// is _man_id = CastMethod::GetInt(row, "man_id", 0, status) and the same for "lv", in order.
#define PITCH_CAST_FIELDS(getter, dict, status, ...)       \
  CastMethod::ReadNamed(                                   \
      #__VA_ARGS__,                                        \
      [&](std::string_view key, auto& field) {             \
        field = CastMethod::getter(dict, key, {}, status); \
      },                                                   \
      __VA_ARGS__)
