// DecodeBudget, the memory cap for readers of outside data, so a small malicious or broken
// answer cannot grow into a huge record tree.

#pragma once

#include <cstddef>
#include <string>

#include "foundation/record/Value.h"

// How much memory a reader may build from outside bytes. A record tree costs far more than
// its encoding (a one-byte MessagePack nil becomes a dictionary entry of some 50 bytes), so
// a small answer could otherwise grow into gigabytes. The readers charge what they are about
// to build and give up, as on unreadable data, once the charge passes a multiple of the
// input's size. (Items need no count of their own: each takes at least one input byte.)
class DecodeBudget {
 public:
  // Tree bytes allowed per input byte: master files and game answers build 4 to 8.
  static constexpr std::size_t kBytesPerInputByte = 16;
  // What any input may build, so that small dense documents (short lists of small numbers,
  // which build some 70 bytes per input byte) still read.
  static constexpr std::size_t kSlackBytes = std::size_t{16} << 20;
  // One dictionary entry or list element before its own payload, with its key's copy (a
  // dictionary that shares no key list makes its own) and the container or text a value holds
  // apart (a list of empty lists costs a held list per element).
  static constexpr std::size_t kItemBytes = sizeof(Value) + sizeof(std::string) + sizeof(Dict);

  explicit DecodeBudget(std::size_t input_bytes)
      : _limit(input_bytes * kBytesPerInputByte + kSlackBytes), _left(_limit) {}

  // Charges `bytes`; false (nothing charged) when what is left does not cover them.
  bool Take(std::size_t bytes) {
    if (bytes > _left) return false;
    _left -= bytes;
    return true;
  }

  std::string Reason() const {
    return "the data would build more than " + std::to_string(_limit) + " bytes";
  }

 private:
  std::size_t _limit;
  std::size_t _left;
};
