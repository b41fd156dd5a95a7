// The 256-bit-block Rijndael cipher used by the key resource and the token.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Rijndael with a 256-bit block and a 256-bit key (14 rounds), the cipher of the key resource
// and of the token. Crypto libraries only offer the 128-bit AES block, so it lives here.
class Rijndael256 {
 public:
  static constexpr std::size_t BLOCK_SIZE = 32;
  static constexpr std::size_t KEY_SIZE = 32;

  explicit Rijndael256(std::span<const std::uint8_t, KEY_SIZE> key);
  ~Rijndael256();
  Rijndael256(const Rijndael256&) = delete;
  Rijndael256& operator=(const Rijndael256&) = delete;

  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

  // CBC in place; `data` must be whole blocks (the caller pads).
  void EncryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, BLOCK_SIZE> iv) const;
  void DecryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, BLOCK_SIZE> iv) const;

 private:
  static constexpr int kRounds = 14;
  static constexpr int kColumns = 8;
  using Schedule = std::array<std::uint32_t, kColumns*(kRounds + 1)>;

  Schedule _enc{};
  Schedule _dec{};
};
