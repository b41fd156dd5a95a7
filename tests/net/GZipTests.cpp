/*
 * Runs GZipSimple in both directions and checks what Decompress accepts and refuses. The first
 * test packs buffers sized around 4096 bytes and unpacks them behind a byte that is already in the
 * output. The second damages one good stream in several ways, each of which has to give false
 * together with an error text, and then tries the output limit from both sides.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "CodecTestUtil.h"
#include "net/codec/GZipSimple.h"

using codectest::Bytes;

TEST(GZipSimpleTest, RoundTripsAcrossPieceBoundaries) {
  std::mt19937 rng(5);
  for (std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 300000u}) {
    Bytes data = codectest::RandomBytes(rng, size);
    for (std::size_t i = 0; i < size; i += 3) data[i] = 'a';  // some redundancy
    Bytes packed;
    GZipSimple::Compress(packed, data);
    Bytes out = {'x'};  // appends after what the stream holds
    std::string error;
    ASSERT_TRUE(GZipSimple::Decompress(out, packed, &error)) << size << ": " << error;
    EXPECT_EQ(out.size(), size + 1);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin() + 1)) << size;
  }
  EXPECT_EQ(GZipSimple::Decompress(GZipSimple::Compress("{\"a\":\"値\"}")), "{\"a\":\"値\"}");
}

TEST(GZipSimpleTest, RejectsDamagedInputAndStopsAtTheSizeCap) {
  const Bytes packed = GZipSimple::Compress(std::string(100000, 'z'));
  Bytes bad_crc = packed;
  // The trailer is the last 8 bytes, CRC-32 first and length second, so size - 6 is the third CRC
  // byte; the packed data itself stays intact.
  bad_crc[bad_crc.size() - 6] ^= 1;  // inside the CRC-32 trailer
  Bytes bad_body = packed;
  bad_body[12] ^= 0xff;

  // A zlib stream (no gzip wrapper) is not accepted.
  const std::string text = "plain";
  Bytes zlib_stream(compressBound(text.size()));
  uLongf zlib_size = zlib_stream.size();
  compress(zlib_stream.data(), &zlib_size, reinterpret_cast<const Bytef*>(text.data()),
           text.size());
  zlib_stream.resize(zlib_size);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not gzip", codectest::ToBytes("\x81\xa8res_code\x00")},
      {"zlib stream", zlib_stream},
      {"checksum changed", bad_crc},
      {"body changed", bad_body},
      {"header only", Bytes(packed.begin(), packed.begin() + 10)},
      {"trailer missing", Bytes(packed.begin(), packed.end() - 8)},
  };
  for (const auto& c : cases) {
    Bytes out;
    std::string error;
    EXPECT_FALSE(GZipSimple::Decompress(out, c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }

  Bytes out;
  std::string error;
  EXPECT_FALSE(GZipSimple::Decompress(out, packed, &error, 65536));
  EXPECT_NE(error.find("cap"), std::string::npos);
  EXPECT_LE(out.size(), 65536u);
  out.clear();
  // A cap equal to the unpacked size still passes. The buffer is cleared first because Decompress
  // appends.
  EXPECT_TRUE(GZipSimple::Decompress(out, packed, &error, 100000));
}
