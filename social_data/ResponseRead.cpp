/*
 * Reads nested objects out of a response, reporting malformed data through the caller's status.
 */
#include "social_data/ResponseRead.h"

#include <string>

namespace SocialRead {

// Returns null exactly when it fails the status; the message tells a missing key from a value of
// another type.
const Dict* RequiredDict(const Dict& parent, std::string_view key, ReadStatus& status) {
  const Value* value = parent.Find(key);
  const Dict* dict = value ? value->TryGetDict() : nullptr;
  if (!dict) {
    status.Fail("\"" + std::string(key) + "\" is " +
                (value ? "not an object: " + value->ToText() : std::string("missing")));
  }
  return dict;
}

void ForEachRecord(const Dict& parent, std::string_view key,
                   const std::function<void(const Dict& record, ReadStatus& status)>& read,
                   ReadStatus& status) {
  const Dict* records = RequiredDict(parent, key, status);
  if (!records) return;
  for (const auto& [index, value] : *records) {
    // Checked before each entry, so a failure set by `read` stops the remaining records.
    if (!status) return;
    const Dict* record = value.TryGetDict();
    if (!record) {
      status.Fail("\"" + std::string(key) + "\" entry \"" + index + "\" is not a record");
      return;
    }
    read(*record, status);
  }
}

}  // namespace SocialRead
