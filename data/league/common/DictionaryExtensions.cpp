/*
 * Looks up keys in string-keyed records, keeping absent or null values apart from usable ones.
 * TakeInteger starts with ContainsKeyAndNotNullValue, so a missing or null key leaves both the
 * field and the status untouched.
 */
#include "data/league/common/DictionaryExtensions.h"

#include <cstdint>
#include <string>

bool DictionaryExtensions::ContainsKeyAndNotNullValue(const Dict& dict, std::string_view key) {
  const Value* value = dict.Find(key);
  return value != nullptr && !value->IsNull();
}

bool DictionaryExtensions::ContainsKeyNullable(const Dict& dict,
                                               std::optional<std::string_view> key) {
  return key && dict.Contains(*key);
}

const Value* DictionaryExtensions::GetValueOrDefault(const Dict* dict, std::string_view key) {
  if (dict == nullptr || dict->empty()) return nullptr;
  return dict->Find(key);
}

void DictionaryExtensions::TakeInteger(const Dict& dict, std::string_view key, int32_t& field,
                                       ReadStatus& status) {
  if (!ContainsKeyAndNotNullValue(dict, key)) return;
  // The test above has already shown that the key is there, so the pointer can be dereferenced.
  const Value& value = *dict.Find(key);
  const std::optional<int64_t> integer = value.TryGetInteger();
  // The range is checked at 64 bits, before narrowing: 2147483648 fails instead of wrapping to a
  // negative number.
  if (!integer || *integer < INT32_MIN || *integer > INT32_MAX) {
    status.Fail("key \"" + std::string(key) + "\": " + Value::TypeName(value.type()) + " \"" +
                value.ToText() + "\" is not a 32-bit integer");
    return;
  }
  field = static_cast<int32_t>(*integer);
}
