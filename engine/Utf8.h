#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The text cut into characters: each a UTF-8 lead byte with its continuation bytes (views
// into `text`).
std::vector<std::string_view> SplitCharacters(std::string_view text);

// The code point of one character; malformed or empty input reads as U+FFFD.
char32_t DecodeCharacter(std::string_view character);

}  // namespace engine
