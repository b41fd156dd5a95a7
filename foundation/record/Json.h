// The plain JSON reader and the game's JSON writer for record values.

#pragma once

// JSON text <-> Value. The plain reader keeps the JSON types; the converted records of the
// game (number-typing rule) are made by the Common readers (CommonJson.h).

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

namespace Json {

// Objects become dictionaries in document order (a repeated key keeps its first place and
// takes the last value), arrays lists, integers int32 when they fit, else int64, else uint64,
// reals double, strings text, true/false bool, null null. Empty on malformed text, and on
// text whose tree would take more memory than its DecodeBudget allows, with the reason in
// `error`.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
// `readable`: how many bytes from text.data() may be read. When they cover the parser's
// padding the text is read where it lies; else it is copied to a padded buffer first.
std::optional<Value> ParseReadable(std::string_view text, std::size_t readable,
                                   std::string* error = nullptr);
// How many bytes from the start of a string may be read: its capacity and the final null.
inline std::size_t ReadableBytes(const std::string& text) {
  return text.capacity() + 1;
}
// A text held in a string: a large one with spare capacity is not copied first.
template <std::same_as<std::string> S>
std::optional<Value> Parse(const S& text, std::string* error = nullptr) {
  return ParseReadable(text, ReadableBytes(text), error);
}

// The game's JSON writer: dictionaries and lists as JSON, integers in decimal, bool as
// True/False (the server reads that form), float with 7 and double with 15 significant digits
// without trailing zeros, texts quoted with backslash, double quote and control characters
// escaped, bytes as a list of numbers, null (and a non-finite real) as null. No white space.
// Keys are escaped like texts.
// Bool texts: the game's "True"/"False" (what the server reads) or the JSON literals
// true/false (for files other readers parse).
enum class BoolText { CapitalWords, Literals };
std::string Write(const Value& value, BoolText bools = BoolText::CapitalWords);
void AppendTo(const Value& value, std::string& out, BoolText bools = BoolText::CapitalWords);

}  // namespace Json
