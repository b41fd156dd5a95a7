// gzip inflate (capped) and deflate for the compressed server responses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// gzip (RFC 1952) streams of the compressed responses. Inflation stops at a size cap so a
// small hostile body cannot expand without bound.
class GZipSimple {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{64} << 20;

  // Inflates the first gzip member of `compressed` and appends it to `stream`. False (with a
  // reason in `error`) when the input is not gzip, is corrupt or truncated, or inflates past
  // `max_size`; `stream` then holds what came before the failure.
  static bool Decompress(Bytes& stream, std::span<const std::uint8_t> compressed,
                         std::string* error = nullptr, std::size_t max_size = MAX_INFLATED_SIZE);
  // The same, read as UTF-8 text.
  static std::optional<std::string> Decompress(std::span<const std::uint8_t> compressed,
                                               std::string* error = nullptr,
                                               std::size_t max_size = MAX_INFLATED_SIZE);

  static void Compress(Bytes& stream, std::span<const std::uint8_t> bytes);
  static Bytes Compress(std::string_view text);
};
