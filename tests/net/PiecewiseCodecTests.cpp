// The piecewise and vector paths of the codecs (CRC-32 folding, base64 blocks, the one-pass
// protected text, gzip sized from its trailer) against plain byte-at-a-time definitions.
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "engine/text/Utf8.h"
#include "net/cipher/Base64.h"
#include "net/cipher/CRC32.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/GZipSimple.h"

using codectest::Bytes;
using codectest::ToBytes;

namespace {

std::uint32_t BytewiseCrc(std::span<const std::uint8_t> bytes) {
  CRC32 crc;
  crc.Begin();
  for (const auto b : bytes) crc.InputData(b);
  crc.End();
  return crc.Value();
}

std::string BitwiseBase64(std::span<const std::uint8_t> bytes) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t bits = 0;
  int held = 0;
  for (const auto b : bytes) {
    bits = (bits << 8) | b;
    held += 8;
    while (held >= 6) out.push_back(kAlphabet[(bits >> (held -= 6)) & 63]);
  }
  if (held > 0) out.push_back(kAlphabet[(bits << (6 - held)) & 63]);
  while (out.size() % 4 != 0) out.push_back('=');
  return out;
}

// The protected text by its definition: check text, filler, payload, XOR, base64.
std::string PlainProtectedText(std::string_view text, std::string_view password) {
  char check[9];
  std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(BytewiseCrc(ToBytes(text))));
  Bytes block = ToBytes(std::string(check) + "00000000" + std::string(text));
  for (std::size_t i = 0; i < block.size(); ++i)
    block[i] ^= static_cast<std::uint8_t>(password[i % password.size()]);
  return BitwiseBase64(block);
}

// Sizes around the fold widths (64 and 256 bytes), the base64 blocks (up to 48 bytes) and the
// cipher's pieces (6144 bytes).
const std::size_t kSizes[] = {0,    1,    2,    3,    15,   16,   17,   18,    19,    47,
                              48,   49,   63,   64,   65,   79,   80,   95,    96,    127,
                              128,  129,  255,  256,  257,  271,  511,  512,   1023,  6125,
                              6126, 6127, 6128, 6143, 6144, 6145, 6160, 18433, 100001};

}  // namespace

TEST(PiecewiseCodecTest, CrcOfAnySplitMatchesTheBytewiseDefinition) {
  std::mt19937 rng(11);
  for (const std::size_t size : kSizes) {
    const Bytes data = codectest::RandomBytes(rng, size + 7);
    const auto range = std::span(data).subspan(7);  // unaligned on purpose
    const std::uint32_t expected = BytewiseCrc(range);
    EXPECT_EQ(CRC32::Compute(range), expected) << size;
    const std::size_t cut = size == 0 ? 0 : rng() % size;
    EXPECT_EQ(CRC32::Update(CRC32::Update(0, range.first(cut)), range.subspan(cut)), expected)
        << size << " cut at " << cut;
  }
}

TEST(PiecewiseCodecTest, Base64MatchesTheBitwiseDefinitionInAnyPieces) {
  std::mt19937 rng(12);
  for (const std::size_t size : kSizes) {
    const Bytes data = codectest::RandomBytes(rng, size);
    const std::string text = Base64::Encode(data);
    ASSERT_EQ(text, BitwiseBase64(data)) << size;
    EXPECT_EQ(Base64::Decode(text), data) << size;
    // Decoding piece by piece into rooms of every width gives the same bytes.
    for (const std::size_t room : {3u, 4u, 13u, 16u, 17u, 50u}) {
      Base64::Decoder decoder(text);
      Bytes out(Base64::Decoder::MaxDecodedSize(text.size()) + room);
      std::size_t got = 0;
      while (auto n = decoder.Next(out.data() + got, room)) {
        if (*n == 0) break;
        ASSERT_LE(*n, room);
        got += *n;
      }
      out.resize(got);
      EXPECT_EQ(out, data) << size << " in rooms of " << room;
    }
  }
}

TEST(PiecewiseCodecTest, Base64BlocksHandOverWhatTheyCannotDecide) {
  std::mt19937 rng(13);
  const Bytes data = codectest::RandomBytes(rng, 96);
  const std::string text = Base64::Encode(data);  // 128 characters, no padding
  for (std::size_t at = 0; at < text.size(); ++at) {
    for (const char odd : {'\n', ' ', '=', '*', '-', '\x80', '\0'}) {
      std::string changed = text;
      changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), odd);
      const auto decoded = Base64::Decode(changed);
      if (odd == '\n' || odd == ' ') {
        EXPECT_EQ(decoded, data) << "white space at " << at;
      } else {
        EXPECT_FALSE(decoded) << static_cast<int>(odd) << " at " << at;
      }
    }
    // '\xC1' is 'A' with the top bit set.
    for (const char bad : {'.', '\xC1'}) {
      std::string replaced = text;
      replaced[at] = bad;
      EXPECT_FALSE(Base64::Decode(replaced)) << static_cast<int>(bad) << " replaced at " << at;
    }
  }
}

// The deciphering's UTF-8 check, on texts long enough for its vector path, against the
// character walk (a malformed byte is stepped over alone as U+FFFD).
TEST(PiecewiseCodecTest, Utf8CheckAgreesWithTheCharacterWalk) {
  std::mt19937 rng(15);
  const std::string_view pieces[] = {"a",
                                     "Z9",
                                     "\xC3\xA9",
                                     "\xE9\x81\xB8",
                                     "\xF0\x9F\x98\x80",
                                     "\xEF\xBF\xBD",
                                     "\xC0\xAF",
                                     "\xED\xA0\x80",
                                     "\xF4\x90\x80\x80",
                                     "\xE3\x81",
                                     "\x80",
                                     "\xFF"};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const std::size_t parts = rng() % 120;
    for (std::size_t i = 0; i < parts; ++i) {
      // Mostly well-formed: the first six pieces are.
      text += pieces[rng() % 50 == 0 ? rng() % std::size(pieces) : rng() % 6];
    }
    bool walk_valid = true;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t start = i;
      if (engine::DecodeNextCharacter(text, i) == 0xFFFD && i - start == 1) walk_valid = false;
    }
    ASSERT_EQ(engine::IsValidUtf8(text), walk_valid) << round;
  }
}

TEST(PiecewiseCodecTest, ProtectedTextIsTheSameBytesAsItsDefinition) {
  // Fixed vector written by the format's definition (zlib CRC-32, XOR, base64).
  EXPECT_EQ(
      *TextUtil::EncryptText("選手とチーム ⚽ {\"res_code\":0}", "NpoUlQAg4OS2xVvHo4u3mZjaaHZ9gv1I"),
      "eEFdZls3I1cEf2MCSGZGeIa1zdXk0YngyavZuIT1jarN0E+39uxhHBY9NkEnNRksChZPAxA=");

  std::mt19937 rng(14);
  for (const std::string_view password : {"k", "seven77", "NpoUlQAg4OS2xVvHo4u3mZjaaHZ9gv1I"}) {
    for (const std::size_t size : kSizes) {
      // Three-byte characters among ASCII, so pieces end inside a character.
      std::string text = codectest::RandomAlnum(rng, size);
      for (std::size_t i = 0; i + 3 <= text.size(); i += 7 + rng() % 5) text.replace(i, 3, "選");
      const auto enciphered = TextUtil::EncryptText(text, password);
      ASSERT_TRUE(enciphered);
      ASSERT_EQ(*enciphered, PlainProtectedText(text, password)) << size;
      const auto block = TextUtil::EncryptTextReturnByteAry(text, password);
      EXPECT_EQ(Base64::Encode(*block), *enciphered) << size;

      int error = -1;
      const std::string deciphered = TextUtil::DecryptText(*enciphered, password, error);
      EXPECT_EQ(deciphered, text) << size;
      EXPECT_EQ(error, TextUtil::ERROR_NONE) << size;
      // Room for the JSON parser's padding, so master texts are read where they lie.
      EXPECT_GE(deciphered.capacity() - deciphered.size(), TextUtil::SPARE_CAPACITY) << size;
      const auto binary = TextUtil::DecryptServerRes(*block, 0, block->size(), password, error);
      ASSERT_TRUE(binary) << size;
      EXPECT_EQ(*binary, ToBytes(text)) << size;

      // Line breaks every 76 characters read the same.
      std::string wrapped;
      for (std::size_t i = 0; i < enciphered->size(); i += 76)
        wrapped += enciphered->substr(i, 76) + "\r\n";
      EXPECT_EQ(TextUtil::DecryptText(wrapped, password, error), text) << size;
    }
  }
}

TEST(PiecewiseCodecTest, DecipheringFindsDamageAnywhereInTheText) {
  const std::string password = "NpoUlQAg4OS2xVvHo4u3mZjaaHZ9gv1I";
  const std::string text(20000, 'a');
  const Bytes block = *TextUtil::EncryptTextReturnByteAry(text, password);
  struct Case {
    const char* what;
    std::size_t at;  // payload byte made into a lone 0xff (checksum kept right for it)
    int error;
  };
  const Case cases[] = {
      {"malformed byte in the first piece", 10, TextUtil::ERROR_CHECK},
      // Pieces of 6144 bytes follow the first two payload bytes.
      {"malformed byte ending a piece", 6145, TextUtil::ERROR_CHECK},
      {"malformed byte starting a piece", 6146, TextUtil::ERROR_CHECK},
      {"malformed byte in the last piece", 19999, TextUtil::ERROR_CHECK},
  };
  for (const auto& c : cases) {
    std::string payload = text;
    payload[c.at] = '\xff';
    // The writer's checksum of these raw bytes: only the UTF-8 check can refuse them.
    Bytes plain = ToBytes(TextUtil::GetCalcCRC32(payload) + "00000000" + payload);
    for (std::size_t i = 0; i < plain.size(); ++i)
      plain[i] ^= static_cast<std::uint8_t>(password[i % password.size()]);
    int error = -1;
    EXPECT_EQ(TextUtil::DecryptText(Base64::Encode(plain), password, error), "") << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  // One flipped bit deep in the text.
  Bytes flipped = block;
  flipped[15000] ^= 0x01;
  int error = -1;
  EXPECT_EQ(TextUtil::DecryptText(Base64::Encode(flipped), password, error), "");
  EXPECT_EQ(error, TextUtil::ERROR_CHECK);
  // Not base64 far into the text outranks everything else.
  std::string broken = Base64::Encode(block);
  broken[20000] = '*';
  EXPECT_EQ(TextUtil::DecryptText(broken, password, error), "");
  EXPECT_EQ(error, TextUtil::ERROR_NOT_BASE64);
}

TEST(PiecewiseCodecTest, GzipTrailersThatDoNotTellTheTruthStillInflate) {
  const std::string text(70000, 'q');
  const Bytes packed = GZipSimple::Compress(text);
  const auto with_trailer_size = [&](std::uint32_t size) {
    Bytes changed = packed;
    for (int i = 0; i < 4; ++i)
      changed[changed.size() - 4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return changed;
  };
  Bytes two_members = packed;
  const Bytes second = GZipSimple::Compress("second member");
  two_members.insert(two_members.end(), second.begin(), second.end());
  Bytes trailing = packed;
  trailing.insert(trailing.end(), 3, 0);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case good[] = {
      {"second member after the first", two_members},
      {"bytes after the member", trailing},
  };
  for (const auto& c : good) {
    Bytes out;
    std::string error;
    ASSERT_TRUE(GZipSimple::Decompress(out, c.bytes, &error)) << c.what << ": " << error;
    EXPECT_EQ(out, ToBytes(text)) << c.what;
  }
  // The trailer's size is checked by zlib after inflating: a wrong one is refused whatever
  // room it asked for, and a huge one does not reserve the cap.
  for (const std::uint32_t size : {0u, 1u, 69999u, 0xFFFFFFFFu}) {
    Bytes out;
    std::string error;
    EXPECT_FALSE(GZipSimple::Decompress(out, with_trailer_size(size), &error)) << size;
    EXPECT_FALSE(error.empty()) << size;
    EXPECT_LT(out.capacity(), std::size_t{16} << 20) << size;
  }
  // The cap holds to the byte.
  Bytes out;
  EXPECT_TRUE(GZipSimple::Decompress(out, packed, nullptr, text.size()));
  out.clear();
  std::string error;
  EXPECT_FALSE(GZipSimple::Decompress(out, packed, &error, text.size() - 1));
  EXPECT_EQ(out.size(), text.size() - 1);
  EXPECT_NE(error.find("cap"), std::string::npos);
  // As text, malformed UTF-8 comes back replaced.
  EXPECT_EQ(GZipSimple::Decompress(GZipSimple::Compress("a\xff"
                                                        "b")),
            "a\xEF\xBF\xBD"
            "b");
}
