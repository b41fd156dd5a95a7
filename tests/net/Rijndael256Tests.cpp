/*
 * Checks the project's 256-bit-block Rijndael against libmcrypt, which serves as the independent
 * reference. Random texts go through the AES helpers in CBC mode and random blocks through the
 * bare cipher in ECB mode, and both must agree with libmcrypt byte for byte and decrypt back. The
 * last test fixes output lengths and the refusal of bad keys, vectors and input. The generators
 * have fixed seeds, so a failing round can be repeated.
 */
#include <gtest/gtest.h>
#include <mcrypt.h>

#include "CodecTestUtil.h"
#include "net/cipher/AES.h"
#include "net/cipher/Base64.h"
#include "net/cipher/Rijndael256.h"

using codectest::Bytes;

namespace {

// libmcrypt's "rijndael-256" in the given mode over whole blocks.
Bytes McryptEncrypt(const char* mode, const std::string& key, const std::string& iv, Bytes data) {
  // Opening, init, deinit and close must keep this order. The data is encrypted in place, in this
  // function's own copy.
  MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                     const_cast<char*>(mode), nullptr);
  EXPECT_TRUE(module != MCRYPT_FAILED);
  // 32 is the key length in bytes. The vector carries no length: libmcrypt reads a whole 32-byte
  // block from it.
  EXPECT_EQ(
      mcrypt_generic_init(module, const_cast<char*>(key.data()), 32, const_cast<char*>(iv.data())),
      0);
  // The random texts may be empty, which leaves nothing to encrypt.
  if (!data.empty()) mcrypt_generic(module, data.data(), static_cast<int>(data.size()));
  mcrypt_generic_deinit(module);
  mcrypt_module_close(module);
  return data;
}

// Rounds the size up to whole 32-byte blocks: 33 gives 64 / 32 * 32 = 64, while 32 stays 32 and 0
// stays 0.
Bytes ZeroPadded(const std::string& text) {
  Bytes data(text.begin(), text.end());
  data.resize((data.size() + 31) / 32 * 32, 0);
  return data;
}

}  // namespace

TEST(Rijndael256Test, MatchesLibmcryptOnRandomKeysVectorsAndTexts) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 200; ++round) {
    const std::string key = codectest::RandomAlnum(rng, 32);
    const std::string iv = codectest::RandomAlnum(rng, 32);
    // Odd rounds end in a character of three UTF-8 bytes, so lengths are tested in bytes, not
    // characters.
    const std::string text = codectest::RandomAlnum(rng, rng() % 200) + (round % 2 ? "値" : "");
    const Bytes raw(text.begin(), text.end());

    const auto mine = AES::EncryptRJ256(key, iv, text);
    ASSERT_TRUE(mine);
    EXPECT_EQ(*Base64::Decode(*mine), McryptEncrypt("cbc", key, iv, ZeroPadded(text))) << round;

    const auto back = AES::DecryptRJ256(key, iv, *mine);
    ASSERT_TRUE(back);
    // Decrypt keeps the zero padding.
    EXPECT_EQ(Bytes(back->begin(), back->end()),
              ZeroPadded(text).size() == raw.size() ? raw : ZeroPadded(text))
        << round;
  }
}

TEST(Rijndael256Test, SingleBlocksMatchLibmcryptWithArbitraryKeyBytes) {
  std::mt19937 rng(99);
  for (int round = 0; round < 100; ++round) {
    const Bytes key_bytes = codectest::RandomBytes(rng, 32);
    const Bytes block = codectest::RandomBytes(rng, 32);
    Rijndael256 cipher(std::span<const std::uint8_t, 32>(key_bytes.data(), 32));
    Bytes out(32);
    cipher.EncryptBlock(block.data(), out.data());
    const std::string key(key_bytes.begin(), key_bytes.end());
    // ECB chains nothing, so the vector passed here does not affect the result.
    EXPECT_EQ(out, McryptEncrypt("ecb", key, std::string(32, '\0'), block)) << round;
    Bytes back(32);
    cipher.DecryptBlock(out.data(), back.data());
    EXPECT_EQ(back, block) << round;
  }
}

TEST(Rijndael256Test, TokenLengthsAndKeyChecks) {
  const std::string key = "n5z6xG34bBwRMTO9NxWP413wa4z2Z4sC";
  const std::string iv = "UIE4Pm1ryDQRWkmPaRI2GHRZQycKiJiI";
  // A full block gains no padding block: 32 bytes make 44 Base64 characters. One byte more takes a
  // second block, 64 bytes once decoded.
  EXPECT_EQ(AES::EncryptRJ256(key, iv, std::string(32, 't'))->size(), 44u);
  EXPECT_EQ(Base64::Decode(*AES::EncryptRJ256(key, iv, std::string(33, 't')))->size(), 64u);
  EXPECT_EQ(AES::EncryptRJ256(key, iv, ""), "");
  // Only the first 32 bytes of a longer vector count.
  EXPECT_EQ(AES::EncryptRJ256(key, iv + "extra", "token"), AES::EncryptRJ256(key, iv, "token"));

  std::string error;
  // A key must have exactly 32 bytes, so 31 and 33 both fail, whereas a vector only fails when too
  // short.
  EXPECT_FALSE(AES::EncryptRJ256(key.substr(1), iv, "token", &error));
  EXPECT_NE(error.find("key"), std::string::npos);
  EXPECT_FALSE(AES::EncryptRJ256(key + "x", iv, "token"));
  EXPECT_FALSE(AES::EncryptRJ256(key, iv.substr(1), "token"));
  EXPECT_FALSE(AES::DecryptRJ256(key, iv, "not base64!"));
  // Valid Base64, but 31 bytes are not a whole number of 32-byte blocks.
  EXPECT_FALSE(AES::DecryptRJ256(key, iv, Base64::Encode(Bytes(31, 0))));
}
