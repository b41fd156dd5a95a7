/*
 * Builds binary answer bodies by hand and checks what BinaryResponse makes of them: the plain head
 * "MPRF", then an encrypted block holding MessagePack, gzipped or not. The helper below encrypts a
 * payload and puts the head before it, so a test can vary payload, password and the gzip argument
 * one at a time. Good bodies must give the expected value; bad ones must give no value and a
 * filled error text.
 */
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/BinaryResponse.h"
#include "net/codec/GZipSimple.h"

using codectest::Bytes;
using codectest::Hex;

namespace {

constexpr std::string_view kPassword = "mCBgVcT5SxAGrDZnSLsTfNE62L8jTZ9U";

// The head stays outside the encryption, so IsBinary can recognise a body without the password.
Bytes Body(const Bytes& payload, std::string_view password = kPassword) {
  Bytes body = codectest::ToBytes("MPRF");
  const auto block = TextUtil::EncryptTextReturnByteAry(
      std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), password);
  body.insert(body.end(), block->begin(), block->end());
  return body;
}

}  // namespace

TEST(BinaryResponseTest, ReadsPlainAndGzippedPayloads) {
  const Bytes packed = Hex("81 a8 726573 5f636f6465 00");  // {"res_code": 0}
  const Bytes body = Body(packed);
  ASSERT_TRUE(BinaryResponse::IsBinary(body));
  std::string error;
  const auto value = BinaryResponse::Read(body, kPassword, false, &error);
  ASSERT_TRUE(value) << error;
  EXPECT_EQ(*value, Value(Dict{{"res_code", std::int32_t{0}}}));
  // MessagePack stores this 0 in a single byte, yet it must come out as a 32-bit integer.
  EXPECT_TRUE((*value)["res_code"].IsInt32());

  Bytes zipped;
  GZipSimple::Compress(zipped, packed);
  const auto unzipped = BinaryResponse::Read(Body(zipped), kPassword, true, &error);
  ASSERT_TRUE(unzipped) << error;
  EXPECT_EQ(*unzipped, *value);
  EXPECT_FALSE(BinaryResponse::IsBinary(codectest::ToBytes("MPR")));

  // Without the header, gzip data is read as MessagePack: its first byte is the number 31.
  EXPECT_EQ(BinaryResponse::Read(Body(zipped), kPassword, false), Value(std::int32_t{0x1f}));
}

TEST(BinaryResponseTest, FailuresOfEachLayer) {
  const Bytes packed = Hex("81 a8 726573 5f636f6465 00");
  Bytes zipped;
  GZipSimple::Compress(zipped, packed);
  Bytes tampered = Body(packed);
  tampered.back() ^= 1;
  // 19 bytes are the 4 of the head and 15 of the block.
  const Bytes short_block(tampered.begin(), tampered.begin() + 19);
  struct Case {
    const char* what;
    Bytes body;
    bool gzip;
  };
  // Each row breaks one layer and leaves the others intact. The last decrypts well and is valid
  // MessagePack, {1: 1}, but its key is not a string.
  const Case cases[] = {
      {"changed byte", tampered, false},
      {"other password", Body(packed, "another"), false},
      {"block too short", short_block, false},
      {"head only", codectest::ToBytes("MPRF"), false},
      {"gzip named but not gzip", Body(packed), true},
      {"integer key", Body(Hex("81 01 01")), false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(BinaryResponse::Read(c.body, kPassword, c.gzip, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(BinaryResponseTest, ACompressedAnswerThatWouldBuildGigabytesIsUnreadable) {
  // 16 million nils: 16 MB of MessagePack, a few KB gzipped, over a GB as records.
  Bytes packed = Hex("dd 00 f4 24 00");
  // The array header announces 0x00f42400 = 16,000,000 elements and each nil takes one byte, so
  // the data is complete and cannot fail as cut short.
  packed.resize(packed.size() + 16000000, 0xc0);
  Bytes zipped;
  GZipSimple::Compress(zipped, packed);
  ASSERT_LT(zipped.size(), 100000u);
  std::string error;
  EXPECT_FALSE(BinaryResponse::Read(Body(zipped), kPassword, true, &error));
  // The error text is checked so that a failure in an earlier layer cannot pass for the size
  // limit.
  EXPECT_NE(error.find("would build more than"), std::string::npos) << error;
}
