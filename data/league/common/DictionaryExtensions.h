#pragma once

// Small key tests over string-keyed records that the league readers share.

#include <optional>
#include <string_view>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class DictionaryExtensions {
 public:
  // The key is present with a value that is not null.
  static bool ContainsKeyAndNotNullValue(const Dict& dict, std::string_view key);
  // False for no key, else the record's own key test.
  static bool ContainsKeyNullable(const Dict& dict, std::optional<std::string_view> key);
  // Null for no record or an empty one, else the value under the key (null when absent).
  static const Value* GetValueOrDefault(const Dict* dict, std::string_view key);

  // For records whose numbers arrive as numbers: when the key holds a value that is not null,
  // an integer of any width that fits 32 bits goes to `field`; any other value fails `status`
  // and leaves `field` as it was.
  static void TakeInteger(const Dict& dict, std::string_view key, int32_t& field,
                          ReadStatus& status);
};
