#pragma once

// The record texts of the game's answers: fields split at one separator and joined back,
// empty fields kept so that every field keeps its place; and the values of request fields and
// master rows, which arrive as numbers or as their texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"

namespace devserver {

inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t at = text.find(separator);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

inline std::string Join(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

// The text of a member (empty when it is missing).
inline std::string TextOf(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  return value ? value->ToText() : std::string();
}

// A whole number held as a number or as its text; none when missing or of another form.
inline std::optional<int64_t> NumberOf(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  if (!value) return std::nullopt;
  if (const auto whole = value->TryGetInteger()) return whole;
  return NumberText::ParseInt64(value->ToText());
}

// The object a member holds, without a copy; an empty one when it holds none.
inline const Dict& DictOf(const Value* value) {
  static const Dict kEmpty;
  return value && value->IsDict() ? value->AsDict() : kEmpty;
}

// The refusal a stand-in route answers: the code and the message the client's panel shows.
inline Dict Refused(int32_t code, std::string message) {
  return Dict{{"res_code", code}, {"err_message", std::move(message)}};
}

}  // namespace devserver
