// Typed reads of one key of a server record, with a default and a ReadStatus for failures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
