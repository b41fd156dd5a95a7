/*
 * Reads a game constant by name as a number. Const runs the given parser on the text in force and,
 * failing that, on the built-in default; ConstInt and ConstFloat differ only in the parser and the
 * word used in the log.
 */
#include "data/chara/CharaConst.h"

#include <optional>
#include <string>

#include "data/Def.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace StdChara {

namespace {

std::optional<int32_t> ParseInt(std::string_view text) {
  return NumberText::ParseInt32(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  if (!CastMethod::ParseFloat(text, value)) return std::nullopt;
  return value;
}

// The server's text when it parses, else the default's (logged).
template <class T>
T Const(std::string_view name, std::optional<T> (*parse)(std::string_view), const char* kind) {
  if (const std::optional<std::string> text = GameLib::Def::GetConstData(name)) {
    if (const auto value = parse(*text)) return *value;
  }
  // Reached both when the constant has no text and when its text does not parse.
  const auto fallback = GameLib::Def::GetDefaultConstData(name);
  const auto value = fallback ? parse(*fallback) : std::nullopt;
  engine::LogError("constant " + std::string(name) + " is not " + kind + "; its default used");
  // Without a default that parses, the result is 0.
  return value.value_or(T{});
}

}  // namespace

int32_t ConstInt(std::string_view name) {
  return Const<int32_t>(name, &ParseInt, "an integer");
}

float ConstFloat(std::string_view name) {
  return Const<float>(name, &ParseFloat, "a number");
}

}  // namespace StdChara
