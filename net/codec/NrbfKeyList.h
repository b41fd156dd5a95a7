// Reads and writes the key resource's serialised list of name/value entries.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/cipher/SecretKeysKey.h"

// The serialised entry list inside the key resource: one list of `SecretKeysKey` objects
// (members "Name" and "Value", both texts) in the MS-NRBF binary record format. The reader
// accepts exactly the record shape the writer below produces (the shape of that platform's
// binary formatter for this list) with any consistent object ids, and rejects anything else:
// other records, other member layouts, dangling or repeated ids, trailing bytes. Every count
// and length is checked against the bytes present before anything is sized by it.
namespace NrbfKeyList {

std::optional<std::vector<SecretKeysKey>> Read(std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr);

std::vector<std::uint8_t> Write(const std::vector<SecretKeysKey>& entries);

}  // namespace NrbfKeyList
