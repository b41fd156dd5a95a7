// Unpacks one MessagePack value into a record Value with the wire's exact types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "foundation/record/Value.h"

namespace MsgPack {

// Reads one MessagePack value into a record Value with the exact types of the wire: fixint,
// int 8/16/32 and uint 8/16 are int32; uint 32 is int32 below 2^31, else uint32; uint 64 is
// uint64 and int 64 int64 whatever the value; float 32/64 float/double; str text (UTF-8);
// bin bytes; maps dictionaries with text keys; arrays dictionaries keyed "0", "1", ....
// Failures give none with the reason: truncated data, the byte 0xc1, ext types, a key that
// is not a text or occurs twice, nesting deeper than MAX_DEPTH, a count larger than the bytes
// left could hold, a tree that would take more memory than the input's DecodeBudget allows.
// Bytes after the first complete value are ignored.
class MsgPacker {
 public:
  static constexpr int MAX_DEPTH = 64;

  std::optional<Value> Unpack(std::span<const std::uint8_t> bytes, std::size_t offset,
                              std::size_t size, std::string* error = nullptr);
  std::optional<Value> Unpack(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
    return Unpack(bytes, 0, bytes.size(), error);
  }
};

}  // namespace MsgPack
