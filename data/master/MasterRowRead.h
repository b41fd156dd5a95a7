#pragma once

// Typed reads of one cell of a master row (or of a server record in dictionary form). A
// `def` of none makes the key required: an absent key (or a null value) then fails `status`;
// a present value that does not convert fails it with the key and the value. Reads after a
// failure still run and give their defaults, so a row reader checks once at its end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib::MasterRowRead {

// The decimal parse of the value's text form (the number 12 and the text "12" both read 12).
int32_t ParsedInt(const Dict& row, std::string_view key, std::optional<int32_t> def,
                  ReadStatus& status);
// The value must be a 32-bit integer as the readers type it.
int32_t TypedInt(const Dict& row, std::string_view key, std::optional<int32_t> def,
                 ReadStatus& status);
// The float parse of the value's text form.
float ParsedFloat(const Dict& row, std::string_view key, std::optional<float> def,
                  ReadStatus& status);
// The value's text form.
std::string Text(const Dict& row, std::string_view key, std::optional<std::string_view> def,
                 ReadStatus& status);
// The clock's standard text "yyyy-MM-dd HH:mm:ss".
DateTime Date(const Dict& row, std::string_view key, std::optional<DateTime> def,
              ReadStatus& status);

}  // namespace GameLib::MasterRowRead
