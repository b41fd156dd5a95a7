#pragma once

#include <string>
#include <string_view>

// UTF-8 checks for bytes that arrive from outside and are read as text.
namespace Utf8 {

bool IsValid(std::string_view bytes);

// The bytes read as UTF-8 with every maximal ill-formed subsequence replaced by U+FFFD, the
// way the platform's decoders do it; valid input comes back unchanged.
std::string Sanitize(std::string_view bytes);

}  // namespace Utf8
