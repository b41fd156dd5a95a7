// Small text helpers: replace-all, hex digit values and the names of a listed-arguments text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Small text helpers shared by every layer.
namespace engine {

// Replaces every occurrence of `from` (non-empty) left to right; replaced text is not searched
// again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// 0..15 for a hexadecimal digit of either case, else -1.
int HexDigitValue(char c);

// Two lower-case hexadecimal digits per byte.
std::string LowerHex(std::span<const std::uint8_t> bytes);

// The next name of a comma-separated list (a macro's stringified arguments), trimmed; `names`
// keeps the rest.
std::string_view TakeListedName(std::string_view& names);

}  // namespace engine
