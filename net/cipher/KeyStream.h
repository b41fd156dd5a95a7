// The repeating-key XOR of the protected texts, a machine word at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// C[i] = P[i] ^ K[i mod |K|] over a block handed over in pieces: `position` is the place of a
// piece's first byte in the block. The key is laid out repeated once, so any piece meets it as
// one straight run whatever its phase.
class KeyStream {
 public:
  // `key` must not be empty. `longest_piece` sizes the laid-out key; longer pieces are split.
  KeyStream(std::string_view key, std::size_t longest_piece);

  void Apply(std::span<std::uint8_t> bytes, std::size_t position) const;
  // out[i] = in[i] ^ key; `out` holds in.size() bytes and may be `in` itself.
  void ApplyTo(std::span<const std::uint8_t> in, std::uint8_t* out, std::size_t position) const;

 private:
  std::vector<std::uint8_t> _stream;
  std::size_t _period;
  std::size_t _run;  // longest run of `_stream` from any phase
};
