#include <gtest/gtest.h>

#include <chrono>

#include "CodecTestUtil.h"
#include "engine/io/Files.h"
#include "net/cipher/Base64.h"
#include "net/cipher/CRC32.h"
#include "net/cipher/TextUtil.h"
#include "tests/support/TempFolder.h"

using codectest::Bytes;
using codectest::ToBytes;

TEST(CRC32Test, StandardCheckValueAndTableAgreeWithFastPath) {
  EXPECT_EQ(CRC32::Compute(ToBytes("123456789")), 0xcbf43926u);
  EXPECT_EQ(TextUtil::GetCalcCRC32("123456789"), "cbf43926");
  EXPECT_EQ(TextUtil::GetCalcCRC32(""), "00000000");

  std::mt19937 rng(7);
  for (std::size_t size : {0u, 1u, 15u, 1000u}) {
    const Bytes data = codectest::RandomBytes(rng, size + 9);
    CRC32 crc;
    crc.Begin();
    for (std::size_t i = 4; i < 4 + size; ++i) crc.InputData(data[i]);
    crc.End();
    EXPECT_EQ(crc.Value(), CRC32::Compute(data, 4, size)) << size;
  }
}

TEST(Base64Test, DecodesStrictlyAndSkipsWhiteSpace) {
  struct Case {
    std::string_view text;
    std::optional<std::string_view> bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYmFy", "foobar"},
      {" Zm9v\r\nYmFy\t", "foobar"},
      {"Zm9vYg==", "foob"},
      {"Zm9vYg=", std::nullopt},  // length not a multiple of four
      {"Zm9", std::nullopt},
      {"Zm=v", std::nullopt},      // padding inside
      {"Zg==Zg==", std::nullopt},  // data after the padding
      {"Z===", std::nullopt},
      {"Zm9v!A==", std::nullopt},  // outside the alphabet
      {"Zm9v-_==", std::nullopt},  // URL alphabet is not accepted
  };
  for (const auto& c : cases) {
    const auto decoded = Base64::Decode(c.text);
    ASSERT_EQ(decoded.has_value(), c.bytes.has_value()) << c.text;
    if (c.bytes) {
      EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *c.bytes) << c.text;
    }
  }
  EXPECT_EQ(Base64::Encode(ToBytes("foob")), "Zm9vYg==");
  std::mt19937 rng(3);
  for (std::size_t size = 0; size < 70; ++size) {
    const Bytes data = codectest::RandomBytes(rng, size);
    EXPECT_EQ(Base64::Decode(Base64::Encode(data)), data) << size;
  }
}

TEST(TextUtilTest, ProtectedTextRoundTrips) {
  const std::string long_password(300, 'k');
  const std::string_view texts[] = {"", "a", "{\"res_code\":0}", "選手とチーム ⚽",
                                    std::string_view(long_password).substr(0, 100)};
  const std::string_view passwords[] = {"x", "NpoUlQAg4OS2xVvHo4u3mZjaaHZ9gv1I", long_password};
  for (const auto text : texts) {
    for (const auto password : passwords) {
      const auto enciphered = TextUtil::EncryptText(text, password);
      ASSERT_TRUE(enciphered);
      int error = -1;
      EXPECT_EQ(TextUtil::DecryptText(*enciphered, password, error), text);
      EXPECT_EQ(error, TextUtil::ERROR_NONE);
    }
  }
}

TEST(TextUtilTest, BlockLayoutIsCheckTextFillerPayloadXoredFromFirstByte) {
  // One-byte password: every byte XORed with it, key index from the first header byte.
  const auto block = TextUtil::EncryptTextReturnByteAry("123456789", "\x01");
  ASSERT_TRUE(block);
  std::string plain;
  for (const auto b : *block) plain.push_back(static_cast<char>(b ^ 1));
  EXPECT_EQ(plain, "cbf4392600000000123456789");

  const auto empty = TextUtil::EncryptTextReturnByteAry("", "\x01");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 16u);

  // A password longer than the block uses only its first bytes.
  const std::string password = "0123456789abcdefghijklmnopqrstuvwxyz0123456789";
  const auto des = TextUtil::CreateDES(ToBytes("zzhello"), 2, 5, password);
  ASSERT_TRUE(des);
  Bytes expected;
  for (std::size_t i = 0; i < 5; ++i)
    expected.push_back(static_cast<std::uint8_t>("hello"[i] ^ password[i]));
  EXPECT_EQ(*des, expected);
}

TEST(TextUtilTest, DecipheringReportsErrorIds) {
  const std::string password = "pw";
  const auto with_block = [&](Bytes plain) {
    for (std::size_t i = 0; i < plain.size(); ++i)
      plain[i] ^= static_cast<std::uint8_t>(password[i % 2]);
    return Base64::Encode(plain);
  };
  std::string tampered = *TextUtil::EncryptText("payload text", password);
  {
    auto raw = *Base64::Decode(tampered);
    raw.back() ^= 0x20;
    tampered = Base64::Encode(raw);
  }
  struct Case {
    const char* what;
    std::string text;
    int error;
  };
  const Case cases[] = {
      {"changed payload byte", tampered, TextUtil::ERROR_CHECK},
      {"upper-case check digits", with_block(ToBytes("CBF4392600000000123456789")),
       TextUtil::ERROR_CHECK},
      {"lower-case check digits", with_block(ToBytes("cbf4392600000000123456789")),
       TextUtil::ERROR_NONE},
      {"filler is not read", with_block(ToBytes("cbf43926XXXXXXXX123456789")),
       TextUtil::ERROR_NONE},
      // The writer's checksum of these raw bytes, but they are not UTF-8.
      {"malformed UTF-8 payload", with_block([] {
         Bytes b = ToBytes(TextUtil::GetCalcCRC32(std::string_view("\xff\xfe", 2)) + "00000000");
         b.push_back(0xff);
         b.push_back(0xfe);
         return b;
       }()),
       TextUtil::ERROR_CHECK},
      {"fifteen bytes", with_block(Bytes(15, '0')), TextUtil::ERROR_LENGTH},
      {"empty text", "", TextUtil::ERROR_LENGTH},
      {"character outside base64", "AAAA*AAA", TextUtil::ERROR_NOT_BASE64},
      {"length outside base64", "AAAAA", TextUtil::ERROR_NOT_BASE64},
  };
  for (const auto& c : cases) {
    int error = -1;
    const std::string text = TextUtil::DecryptText(c.text, password, error);
    EXPECT_EQ(error, c.error) << c.what;
    if (c.error != TextUtil::ERROR_NONE) {
      EXPECT_EQ(text, "") << c.what;
    }
  }
}

TEST(TextUtilTest, EmptyPasswordFailsEveryOperation) {
  codectest::ErrorLog log;
  EXPECT_FALSE(TextUtil::EncryptText("x", ""));
  EXPECT_FALSE(TextUtil::CreateDES("x", ""));
  int error = -1;
  EXPECT_EQ(TextUtil::DecryptText(*TextUtil::EncryptText("x", "p"), "", error), "");
  EXPECT_EQ(error, TextUtil::ERROR_NO_PASSWORD);
  const Bytes buffer(40, 0);
  EXPECT_FALSE(TextUtil::DecryptServerRes(buffer, 0, buffer.size(), "", error));
  EXPECT_EQ(error, TextUtil::ERROR_NO_PASSWORD);
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST(TextUtilTest, BinaryFormStartsTheKeyAtTheOffset) {
  const std::string password = "response-password";
  const std::string payload = "\x81\xa8res_code\x00";
  Bytes body = ToBytes("MPRF");
  const auto block = *TextUtil::EncryptTextReturnByteAry(payload, password);
  body.insert(body.end(), block.begin(), block.end());

  int error = -1;
  const auto out = TextUtil::DecryptServerRes(body, 4, body.size() - 4, password, error);
  ASSERT_TRUE(out);
  EXPECT_EQ(error, TextUtil::ERROR_NONE);
  EXPECT_EQ(std::string(out->begin(), out->end()), payload);

  // Read from another offset, the key runs out of step and the check fails.
  Bytes shifted = body;
  shifted.insert(shifted.begin(), 'X');
  EXPECT_FALSE(TextUtil::DecryptServerRes(shifted, 4, shifted.size() - 4, password, error));
  EXPECT_EQ(error, TextUtil::ERROR_CHECK);

  EXPECT_FALSE(TextUtil::DecryptServerRes(body, 4, 15, password, error));
  EXPECT_EQ(error, TextUtil::ERROR_LENGTH);
  // A size past the end reads only what is there.
  EXPECT_TRUE(TextUtil::DecryptServerRes(body, 4, 1 << 20, password, error));
}

TEST(TextUtilTest, EncipheredFilesRoundTripAndMissingFilesReadAsTooShort) {
  testsupport::TempFolder folder;
  const std::string path = folder / "user_data.dat";
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, "{\"a\":1}", "local"));
  int error = -1;
  EXPECT_EQ(TextUtil::LoadTextFile_Cryptography(path, "local", error), "{\"a\":1}");
  EXPECT_EQ(error, TextUtil::ERROR_NONE);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(TextUtil::LoadTextFile_Cryptography(folder / "missing.dat", "local", error), "");
  EXPECT_EQ(error, TextUtil::ERROR_LENGTH);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(24));

  ASSERT_TRUE(engine::Files::WriteFile(folder / "empty.dat", std::string_view()));
  EXPECT_EQ(TextUtil::LoadTextFile_Cryptography(folder / "empty.dat", "local", error), "");
  EXPECT_EQ(error, TextUtil::ERROR_LENGTH);
}

TEST(TextUtilTest, GameTextMarkup) {
  struct Case {
    std::string_view text;
    int line;
    bool digit;
    std::string_view expected;
  };
  const Case cases[] = {
      {"#RED#3#COLOR#", 0, false, "<color=\"red\">3</color>"},
      {"#BLUE#a#COLOR##YELLOW#b#COLOR##PINK#c#COLOR#", 0, false,
       "<color=\"blue\">a</color><color=\"yellow\">b</color><color=#ff73ae>c</color>"},
      {"12345", 0, true, "12,345"},
      {"-1234567", 0, true, "-1,234,567"},
      {"999", 0, true, "999"},
      {"12a", 0, true, "12a"},
      {"12345", 0, false, "12345"},
      {"ab\xef\xbc\xa0"
       "cd",
       1, false, "ab\ncd"},  // the full-width at turns wrapping off
      {"abcdefg", 3, false, "abc\ndef\ng"},
      {"あいうえ", 2, false, "あい\nうえ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextUtil::GetGameText(c.text, c.line, c.digit), c.expected) << c.text;
  }
  // With the text labels' splitter installed, tags travel with their characters.
  TextUtil::SetUnitSplitter([](std::string_view) {
    return std::vector<std::string>{"<b>a</b>", "<b>b</b>", "c"};
  });
  EXPECT_EQ(TextUtil::GetGameText("<b>ab</b>c", 2, false), "<b>a</b><b>b</b>\nc");
  TextUtil::SetUnitSplitter(nullptr);
}
