/*
 * Answers constants from two layers: a replaceable lookup function, asked first, and a table of
 * built-in defaults expanded from the macro list. Both sit in function-local statics, so each is
 * built on first use.
 */
#include "data/Def.h"

#include <tsl/ordered_map.h>

#include <utility>

namespace GameLib {

namespace {

using DefaultTable = tsl::ordered_map<std::string_view, std::string_view>;

const DefaultTable& ConstData() {
  static const DefaultTable table = [] {
    DefaultTable t;
// Stringizing the name gives the same text that the constant in Def holds, so passing Def's field
// finds its row.
#define PITCH_DEF_DEFAULT(name, value) t.emplace(#name, value);
    PITCH_DEF_CONSTANTS(PITCH_DEF_DEFAULT)
#undef PITCH_DEF_DEFAULT
    return t;
  }();
  return table;
}

Def::ServerConstLookup& ServerLookup() {
  static Def::ServerConstLookup lookup;
  return lookup;
}

}  // namespace

std::optional<std::string> Def::GetConstData(std::string_view name) {
  // An empty std::function tests as false; calling it would throw.
  if (const auto& server = ServerLookup()) {
    if (auto value = server(name)) return value;
  }
  if (auto fallback = GetDefaultConstData(name)) return std::string(*fallback);
  return std::nullopt;
}

std::optional<std::string_view> Def::GetDefaultConstData(std::string_view name) {
  const auto& table = ConstData();
  const auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::size_t Def::DefaultConstCount() {
  return ConstData().size();
}

void Def::SetServerConstLookup(ServerConstLookup lookup) {
  ServerLookup() = std::move(lookup);
}

}  // namespace GameLib
