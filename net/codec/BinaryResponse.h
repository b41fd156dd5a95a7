// Recognises and decodes the binary ("MPRF") form of a game-server response body.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

// The binary form of a game-server response body: "MPRF", then one enciphered block (binary
// form, response password, key from byte 4) whose payload is MessagePack, gzipped when the
// response header "NXL-COMPRESS" names gzip. The checksum covers the payload as it travels.
namespace BinaryResponse {

inline constexpr std::string_view MAGIC = "MPRF";

bool IsBinary(std::span<const std::uint8_t> body);

// The decoded value, or none with the reason (cipher error id, gzip or MessagePack failure).
std::optional<Value> Read(std::span<const std::uint8_t> body, std::string_view password, bool gzip,
                          std::string* error = nullptr);

}  // namespace BinaryResponse
