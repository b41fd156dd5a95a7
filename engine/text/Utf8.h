// UTF-8 handling: splitting into characters, decoding and encoding code points, validating
// and sanitising bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 for the whole client: text layout, display units, and the checks of bytes that arrive
// from outside and are read as text.
namespace engine {

// The text cut into characters: each a UTF-8 lead byte with its continuation bytes (views
// into `text`).
std::vector<std::string_view> SplitCharacters(std::string_view text);

// The code point of one character; malformed or empty input reads as U+FFFD.
char32_t DecodeCharacter(std::string_view character);

// The code point at `i` (i < text.size()), stepping `i` past it; a malformed byte reads as
// U+FFFD and is stepped over alone.
char32_t DecodeNextCharacter(std::string_view text, std::size_t& i);

// Appends the UTF-8 form of a code point.
void AppendCharacter(std::string& out, char32_t code_point);

bool IsValidUtf8(std::string_view bytes);

// The longest start of the text of at most `max_bytes` bytes that does not cut a character.
std::string_view WholeCharactersPrefix(std::string_view text, std::size_t max_bytes);

// The bytes read as UTF-8 with every maximal ill-formed subsequence replaced by U+FFFD, the
// way the platform's decoders do it; valid input comes back unchanged.
std::string SanitizeUtf8(std::string_view bytes);

}  // namespace engine
