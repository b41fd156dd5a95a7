// Base64 encoding and strict decoding for the protected texts and the key resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard base64 ("+", "/", "=" padding, no line breaks), as the protected texts and the key
// resource carry it. Both directions run on whole groups through tables; the piecewise forms
// let a caller work on each piece while it is still in cache.
namespace Base64 {

constexpr std::size_t EncodedSize(std::size_t bytes) {
  return (bytes + 2) / 3 * 4;
}

std::string Encode(std::span<const std::uint8_t> bytes);
// Writes EncodedSize(bytes.size()) characters to `out`. A long input may be written piece by
// piece, every piece but the last a multiple of three bytes.
void EncodeTo(std::span<const std::uint8_t> bytes, char* out);

// Strict decoding: white space between characters is skipped; any other character outside the
// alphabet, a length that is not a multiple of four, or padding anywhere but at the end gives
// nothing. The empty text decodes to no bytes.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

// The same decoding, a piece at a time into the caller's memory.
class Decoder {
 public:
  explicit Decoder(std::string_view text) : _next(text.data()), _end(text.data() + text.size()) {}

  // No text decodes to more bytes than this.
  static constexpr std::size_t MaxDecodedSize(std::size_t characters) { return characters / 4 * 3; }
  // Each call needs room for one group.
  static constexpr std::size_t kMinRoom = 3;
  // Decodes up to `room` (>= kMinRoom) bytes into `out`: the count written, 0 once the text is
  // done, or none when it is not base64 (the bytes written before then are not).
  std::optional<std::size_t> Next(std::uint8_t* out, std::size_t room);

 private:
  // One group whose characters are spread by white space, or the padded last group.
  std::optional<std::size_t> NextSlowGroup(std::uint8_t* out);

  const char* _next;
  const char* _end;
  bool _ended = false;  // after a padded group only white space may follow
};

}  // namespace Base64
