#pragma once

// The game constants the card model and the care screens read, parsed on every use.

#include <cstdint>
#include <string_view>

namespace StdChara {

// The constant's value; its built-in default (logged) when the server's text is not an
// integer.
int32_t ConstInt(std::string_view name);
// The same as a number (a decimal or real text).
float ConstFloat(std::string_view name);

}  // namespace StdChara
