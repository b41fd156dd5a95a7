#include "rankings/lists/AnswerRead.h"

#include <charconv>

namespace Ranking {

std::optional<int64_t> ReadInt(const Value* value) {
  if (!value) return std::nullopt;
  if (value->IsInteger()) return value->TryGetInteger();
  if (value->IsReal()) return static_cast<int64_t>(value->AsDouble());
  if (value->IsBool()) return value->AsBool() ? 1 : 0;
  if (const auto text = value->TryGetText()) {
    int64_t n = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
    if (error == std::errc() && end == text->data() + text->size()) return n;
  }
  return std::nullopt;
}

int64_t ReadInt(const Dict& dict, std::string_view key, int64_t fallback) {
  return ReadInt(dict.Find(key)).value_or(fallback);
}

std::optional<std::string> ReadText(const Value* value) {
  if (!value || value->IsNull()) return std::nullopt;
  if (const auto text = value->TryGetText()) return std::string(*text);
  if (value->IsInteger() || value->IsReal() || value->IsBool()) return value->ToText();
  return std::nullopt;
}

const Dict* ReadDict(const Dict& dict, std::string_view key) {
  const Value* value = dict.Find(key);
  return value ? value->TryGetDict() : nullptr;
}

bool HasEntries(const Dict& dict, std::string_view key) {
  const Dict* inner = ReadDict(dict, key);
  return inner && !inner->empty();
}

std::vector<const Value*> ReadArray(const Dict& dict, std::string_view key) {
  std::vector<const Value*> values;
  const Value* value = dict.Find(key);
  if (!value) return values;
  if (const List* list = value->TryGetList()) {
    for (size_t i = 0; i < list->size(); ++i) values.push_back(&(*list)[i]);
    return values;
  }
  const Dict* indexed = value->TryGetDict();
  if (!indexed) return values;
  for (size_t i = 0;; ++i) {
    const Value* entry = indexed->Find(std::to_string(i));
    if (!entry) break;
    values.push_back(entry);
  }
  return values;
}

std::string PickEventBanner(const Dict& answer) {
  std::string name;
  const Dict* banners = ReadDict(answer, "event_banner_data");
  if (!banners) return name;
  for (const char* kind : {"teaser", "open", "result"}) {
    const Dict* entry = ReadDict(*banners, kind);
    if (!entry || entry->empty()) continue;
    if (auto file = ReadText(entry->Find("banner_img"))) name = *file;
  }
  return name;
}

}  // namespace Ranking
