// Percent-encoding of the parts of an address that come from outside.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a path keeps as it is besides the unreserved characters: its separators and the
// sub-delimiters. "?" and "#" are encoded, so no path can start a query or a fragment.
inline constexpr std::string_view kUrlPathKeep = "/!$&'()*+,;=:@";
// What a whole address keeps: every delimiter of the address syntax.
inline constexpr std::string_view kUrlKeep = ":/?#[]@!$&'()*+,;=";

// `text` with every byte an address cannot carry as it is written "%XX": all but the
// unreserved characters (letters, digits, "-._~") and those in `keep`. A "%" that begins a
// "%XX" escape stays, so an address already encoded is not encoded twice; a space, a control
// character, a byte of a non-ASCII character or a lone "%" never stays.
std::string PercentEncodeUrl(std::string_view text, std::string_view keep);

}  // namespace engine
