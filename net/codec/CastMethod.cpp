// Typed reads of record keys with defaults: trimming, case-free bools, float and date parsing.
#include "net/codec/CastMethod.h"

#include <charconv>

#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace {

const Value* Present(const Dict& dict, std::string_view key) {
  const Value* value = dict.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

template <typename T>
T Failed(ReadStatus& status, std::string_view key, const Value& value, const char* target, T def) {
  status.Fail("key \"" + std::string(key) + "\": " + Value::TypeName(value.type()) + " \"" +
              value.ToText() + "\" is not " + target);
  return def;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool CastMethod::ParseFloat(std::string_view text, float& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool CastMethod::ParseDate(std::string_view text, DateTime& out) {
  const auto parsed = text.find('-') != std::string_view::npos
                          ? TimeManager::TryString2DateTime(text)
                          : TimeManager::TryString2DateTime2(text);
  if (!parsed) return false;
  out = *parsed;
  return true;
}

std::int32_t CastMethod::GetInt(const Dict& dict, std::string_view key, std::int32_t def,
                                ReadStatus& status) {
  const Value* value = Present(dict, key);
  if (!value) return def;
  if (auto exact = value->TryGetInt32()) return *exact;
  // Master cells are mostly texts: read where they are held.
  const auto held = value->TryGetText();
  if (auto parsed = NumberText::ParseInt32(held ? *held : TextForm(*value).text)) return *parsed;
  return Failed(status, key, *value, "a 32-bit integer", def);
}

std::int64_t CastMethod::GetLong(const Dict& dict, std::string_view key, std::int64_t def,
                                 ReadStatus& status) {
  const Value* value = Present(dict, key);
  if (!value) return def;
  if (auto exact = value->TryGetInteger()) return *exact;
  if (auto parsed = NumberText::ParseInt64(TextForm(*value).text)) return *parsed;
  return Failed(status, key, *value, "a 64-bit integer", def);
}

float CastMethod::GetFloat(const Dict& dict, std::string_view key, float def, ReadStatus& status) {
  const Value* value = Present(dict, key);
  if (!value) return def;
  float out = 0;
  if (ParseFloat(TextForm(*value).text, out)) return out;
  return Failed(status, key, *value, "a number", def);
}

std::string CastMethod::GetString(const Dict& dict, std::string_view key, std::string_view def,
                                  ReadStatus&) {
  const Value* value = Present(dict, key);
  return value ? value->ToText() : std::string(def);
}

CompactText CastMethod::GetText(const Dict& dict, std::string_view key, std::string_view def,
                                ReadStatus&) {
  const Value* value = Present(dict, key);
  if (!value) return CompactText(def);
  if (const auto held = value->TryGetText()) return CompactText(*held);
  return CompactText(value->ToText());
}

bool CastMethod::GetBoolean(const Dict& dict, std::string_view key, bool def, ReadStatus& status) {
  const Value* value = Present(dict, key);
  if (!value) return def;
  if (auto exact = value->TryGetBool()) return *exact;
  if (value->IsInteger() || value->IsReal()) {
    if (auto integer = value->TryGetInteger()) return *integer != 0;
    if (auto f = value->TryGetFloat()) return *f != 0;
    if (auto d = value->TryGetDouble()) return *d != 0;
    return true;  // a uint64 above the int64 range is not 0
  }
  if (const auto text = value->TryGetText()) {
    const std::string_view trimmed = Trim(*text);
    if (EqualsNoCase(trimmed, "true")) return true;
    if (EqualsNoCase(trimmed, "false")) return false;
  }
  return Failed(status, key, *value, "a boolean", def);
}

DateTime CastMethod::GetDate(const Dict& dict, std::string_view key, std::string_view def,
                             ReadStatus& status) {
  DateTime fallback;
  if (!ParseDate(def, fallback))
    status.Fail("default date \"" + std::string(def) + "\" is malformed");
  return GetDate2(dict, key, fallback, status);
}

DateTime CastMethod::GetDate2(const Dict& dict, std::string_view key, DateTime def,
                              ReadStatus& status) {
  const Value* value = Present(dict, key);
  if (!value) return def;
  DateTime out;
  if (ParseDate(TextForm(*value).text, out)) return out;
  return Failed(status, key, *value, "a date-time", def);
}
