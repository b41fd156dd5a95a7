/*
 * Reads one cell of a row as an integer, float, text or date along one shared path. Cell deals
 * with absent and null values, the reader tries its conversion, and Failed reports a present value
 * that does not convert. Every reader returns something even on failure, so the status, not the
 * result, tells a real 0 from a fallback.
 */
#include "data/master/MasterRowRead.h"

#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace GameLib::MasterRowRead {

namespace {

// The value of a present key, or null after failing `status` for a required one.
const Value* Cell(const Dict& row, std::string_view key, bool required, ReadStatus& status) {
  const Value* value = row.Find(key);
  // A null value counts as an absent key, so both take the default or fail as missing.
  if (value && !value->IsNull()) return value;
  if (required) status.Fail("key \"" + std::string(key) + "\" is missing");
  return nullptr;
}

// A default does not excuse a bad value: the status fails all the same, and the default is merely
// what gets returned.
template <class T>
T Failed(ReadStatus& status, std::string_view key, const Value& value, const char* target,
         std::optional<T> def) {
  status.Fail("key \"" + std::string(key) + "\": " + Value::TypeName(value.type()) + " \"" +
              value.ToText() + "\" is not " + target);
  return def.value_or(T{});
}

}  // namespace

int32_t ParsedInt(const Dict& row, std::string_view key, std::optional<int32_t> def,
                  ReadStatus& status) {
  const Value* value = Cell(row, key, !def, status);
  if (!value) return def.value_or(0);
  if (auto exact = value->TryGetInt32()) return *exact;
  // The text form is the second try, so the string "12" gives 12 here, while TypedInt stops after
  // the exact read and fails on it.
  if (auto parsed = NumberText::ParseInt32(CastMethod::TextForm(*value).text)) return *parsed;
  return Failed(status, key, *value, "a 32-bit integer", def);
}

int32_t TypedInt(const Dict& row, std::string_view key, std::optional<int32_t> def,
                 ReadStatus& status) {
  const Value* value = Cell(row, key, !def, status);
  if (!value) return def.value_or(0);
  if (auto exact = value->TryGetInt32()) return *exact;
  return Failed(status, key, *value, "a 32-bit integer value", def);
}

float ParsedFloat(const Dict& row, std::string_view key, std::optional<float> def,
                  ReadStatus& status) {
  const Value* value = Cell(row, key, !def, status);
  if (!value) return def.value_or(0.0f);
  float out = 0;
  if (CastMethod::ParseFloat(CastMethod::TextForm(*value).text, out)) return out;
  return Failed(status, key, *value, "a number", def);
}

std::string Text(const Dict& row, std::string_view key, std::optional<std::string_view> def,
                 ReadStatus& status) {
  const Value* value = Cell(row, key, !def, status);
  if (!value) return std::string(def.value_or(std::string_view()));
  // There is no conversion to fail here, so only a missing required key can fail `status`.
  return value->ToText();
}

DateTime Date(const Dict& row, std::string_view key, std::optional<DateTime> def,
              ReadStatus& status) {
  const Value* value = Cell(row, key, !def, status);
  if (!value) return def.value_or(DateTime::MinValue());
  if (auto parsed = TimeManager::TryString2DateTime(CastMethod::TextForm(*value).text))
    return *parsed;
  return Failed(status, key, *value, "a date-time", def);
}

}  // namespace GameLib::MasterRowRead
