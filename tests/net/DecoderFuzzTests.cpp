// Random and cut-short inputs for every decoder of outside data: each must answer with a
// failure (or a value), never crash, hang or read out of bounds (the sanitizers watch).
#include <gtest/gtest.h>

#include "CodecTestUtil.h"
#include "net/cipher/Base64.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/AJStrParser.h"
#include "net/codec/BinaryResponse.h"
#include "net/codec/GZipSimple.h"
#include "net/codec/KstFile.h"
#include "net/codec/MsgPacker.h"
#include "net/codec/NrbfKeyList.h"

using codectest::Bytes;

namespace {

constexpr std::string_view kPassword = "pw";

std::string AsText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Every decoder once over the input.
void FeedAll(const Bytes& input) {
  // Built from the iterator range, so zero bytes inside the input stay in the text instead of
  // ending it.
  const std::string text = AsText(input);
  int error = 0;
  std::string reason;
  (void)MsgPack::MsgPacker().Unpack(input, &reason);
  Bytes out;
  (void)GZipSimple::Decompress(out, input, &reason, 1 << 20);
  (void)Base64::Decode(text);
  (void)TextUtil::DecryptText(text, kPassword, error);
  (void)TextUtil::DecryptServerRes(input, 4, input.size(), kPassword, error);
  (void)BinaryResponse::Read(input, kPassword, true, &reason);
  (void)BinaryResponse::Read(input, kPassword, false, &reason);
  (void)KstFile::ReadTable("KST_J" + text, error, &reason);
  (void)KstFile::ReadTable(text, error, &reason);
  (void)NrbfKeyList::Read(input, &reason);
  SecretKeysReader::LoadError failure;
  (void)SecretKeysReader::Load(text, &failure);
  // Like "KST_J" above, the "AJ" put in front gives the parser a start that random bytes hardly
  // ever have: two given bytes come up once in 65536 tries.
  AJStrParser aj;
  aj.ImportString("AJ" + text);
}

// Valid inputs of each decoder, to cut short and to flip.
std::vector<Bytes> Seeds() {
  // The seeds build on one another: the first is compressed into the second, and that one is
  // encrypted behind "MPRF" for the third. A change to the first therefore changes all three.
  std::vector<Bytes> seeds;
  seeds.push_back(
      codectest::Hex("83 a1 61 92 01 cb 3f f8 00 00 00 00 00 00 a1 62 c4 02 01 02 "
                     "a1 63 81 a1 64 de 00 01 a1 65 ce ee 6b 28 00"));
  Bytes zipped;
  GZipSimple::Compress(zipped, seeds[0]);
  seeds.push_back(zipped);
  Bytes body = codectest::ToBytes("MPRF");
  // This has to be the password FeedAll uses, or even the uncut seed would fail at decryption and
  // the layers inside would never be reached.
  const auto block = TextUtil::EncryptTextReturnByteAry(AsText(zipped), kPassword);
  body.insert(body.end(), block->begin(), block->end());
  seeds.push_back(body);
  seeds.push_back(codectest::ToBytes(
      R"({"value_name_ary":["id","name"],"values_ary":[[1,"a"],[2,[1,{"x":null}]]]})"));
  seeds.push_back(NrbfKeyList::Write({{"s1", "one"}, {"s2", "two"}}));
  seeds.push_back(codectest::ToBytes(*SecretKeysReader::Make({{"s1", "one"}})));
  return seeds;
}

}  // namespace

TEST(DecoderFuzzTest, RandomInputsFailCleanly) {
  // With a fixed seed mt19937 gives the same numbers on every run, so a failing input comes up
  // again.
  std::mt19937 rng(12345);
  for (int round = 0; round < 400; ++round) {
    // Lengths run from 0 to 599, so empty input can occur.
    FeedAll(codectest::RandomBytes(rng, rng() % 600));
  }
}

TEST(DecoderFuzzTest, TruncatedAndFlippedValidInputsFailCleanly) {
  std::mt19937 rng(777);
  for (const Bytes& seed : Seeds()) {
    // The bound is inclusive: the cuts go from the empty input up to the whole, valid seed.
    for (std::size_t size = 0; size <= seed.size(); ++size) {
      FeedAll(Bytes(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(size)));
    }
    for (int round = 0; round < 200; ++round) {
      Bytes flipped = seed;
      // Makes one to three flips of a single bit each. The modulo needs a seed that is not empty,
      // which any seed added to Seeds must keep to.
      for (int n = 1 + rng() % 3; n > 0; --n) flipped[rng() % flipped.size()] ^= 1 << (rng() % 8);
      FeedAll(flipped);
    }
  }
}
