#pragma once

// The game constants the card model reads, parsed as decimal integers on every use.

#include <cstdint>
#include <string_view>

namespace StdChara {

// The constant's value; its built-in default (logged) when the server's text is not an
// integer.
int32_t ConstInt(std::string_view name);

}  // namespace StdChara
