// The CRC-32 checksum that heads every protected text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The IEEE 802.3 / zlib checksum (reflected polynomial 0xEDB88320) of the protected texts.
class CRC32 {
 public:
  static constexpr std::uint32_t CRC32_MASK = 4294967295u;

  CRC32() = default;

  void Begin() { crc_ = CRC32_MASK; }
  void InputData(std::uint8_t byte) { crc_ = TABLE()[(crc_ ^ byte) & 0xFF] ^ (crc_ >> 8); }
  void End() { crc_ = ~crc_; }
  std::uint32_t Value() const { return crc_; }

  // The byte table of the polynomial (zlib's).
  static std::span<const std::uint32_t, 256> TABLE();

  // The checksum of what `crc` covered followed by `bytes` (0 covers nothing), so a long input
  // can be checked piece by piece.
  static std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> bytes);

  // Checksum of bytes[offset, offset + size), cut to the part inside `bytes`.
  static std::uint32_t Compute(std::span<const std::uint8_t> bytes, std::size_t offset,
                               std::size_t size);
  static std::uint32_t Compute(std::span<const std::uint8_t> bytes) {
    return Compute(bytes, 0, bytes.size());
  }

 private:
  std::uint32_t crc_ = CRC32_MASK;
};
