// Base64 encoding and strict decoding for the protected texts and the key resource.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard base64 ("+", "/", "=" padding, no line breaks), as the protected texts and the key
// resource carry it.
namespace Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

// Strict decoding: white space between characters is skipped; any other character outside the
// alphabet, a length that is not a multiple of four, or padding anywhere but at the end gives
// nothing. The empty text decodes to no bytes.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Base64
