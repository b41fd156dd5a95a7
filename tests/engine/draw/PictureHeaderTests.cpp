/*
 * Reads picture sizes from hand-built PNG and JPEG bytes, then checks that texture loading acts on
 * the declared size. The JPEG cases join segments after a start marker, and the broken PNG cases
 * change or cut a valid one. A table pairs each input with whether it can be read and the size
 * expected. The loading test counts the errors the harness collects, clearing them between steps
 * so that each count stands alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/pictures/PictureHeader.h"
#include "engine/draw/pictures/Texture.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/PngBytes.h"

namespace {

using engine::PictureType;
using testsupport::PngBytes;

// A JPEG start: the start-of-image marker, then the given segments.
std::vector<std::uint8_t> Jpeg(std::vector<std::uint8_t> segments) {
  std::vector<std::uint8_t> bytes = {0xFF, 0xD8};
  bytes.insert(bytes.end(), segments.begin(), segments.end());
  return bytes;
}

// The two bytes after a marker give the segment's length, high byte first and counting themselves:
// 7 is those 2 plus the 5 that follow.
const std::vector<std::uint8_t> kApp0 = {0xFF, 0xE0, 0x00, 0x07, 'J', 'F', 'I', 'F', 0x00};
// A baseline frame header of 640 x 200 (height first), one component.
const std::vector<std::uint8_t> kSof0 = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0xC8,
                                         0x02, 0x80, 0x01, 0x01, 0x11, 0x00};

std::vector<std::uint8_t> Joined(std::vector<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(PictureHeader, ReadsTheDeclaredSizeOfPngAndJpegAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool read;
    PictureType type;
    std::uint32_t width, height;
  };
  const std::vector<std::uint8_t> png = PngBytes(3, 2);
  // The signature, chunk length, chunk type and width take 8 + 4 + 4 + 4 = 20 bytes, so the cut
  // keeps the width and loses the height.
  std::vector<std::uint8_t> png_cut(png.begin(), png.begin() + 20);
  std::vector<std::uint8_t> png_not_ihdr = png;
  // Byte 12 is the first letter of the first chunk's type, after the 8-byte signature and the
  // 4-byte length.
  png_not_ihdr[12] = 'X';
  // A Huffman table segment. Its marker 0xC4 sits among the frame markers that start at 0xC0, so a
  // reader that took the whole range as frames would misread it.
  const std::vector<std::uint8_t> dht = {0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00};
  // Start of scan: compressed data follows, so the search must end here even though its case puts
  // a frame segment after it.
  const std::vector<std::uint8_t> sos = {0xFF, 0xDA, 0x00, 0x02};
  // Declares 0x7FFF = 32767 bytes where only a few follow, so skipping by the length would leave
  // the buffer.
  const std::vector<std::uint8_t> past_end = {0xFF, 0xE1, 0x7F, 0xFF, 0x00};
  // JPEG allows extra 0xFF bytes before a marker, so these three must be passed over to reach the
  // frame's own marker.
  const std::vector<std::uint8_t> fill = {0xFF, 0xFF, 0xFF};
  const Case cases[] = {
      {"a png", png, true, PictureType::Png, 3, 2},
      {"a png declaring 30000 x 30000", PngBytes(1, 1, 30000, 30000), true, PictureType::Png, 30000,
       30000},
      {"a png cut inside its header", png_cut, false, PictureType::Png, 0, 0},
      {"a png whose first chunk is not its header", png_not_ihdr, false, PictureType::Png, 0, 0},
      {"a jpeg", Jpeg(Joined({kApp0, kSof0})), true, PictureType::Jpeg, 640, 200},
      {"a jpeg with tables and fill bytes before its frame",
       Jpeg(Joined({kApp0, dht, fill, kSof0})), true, PictureType::Jpeg, 640, 200},
      {"a jpeg whose data starts before any frame", Jpeg(Joined({kApp0, sos, kSof0})), false,
       PictureType::Jpeg, 0, 0},
      {"a jpeg segment reaching past the end", Jpeg(Joined({past_end, kSof0})), false,
       PictureType::Jpeg, 0, 0},
      {"a jpeg frame header cut short", Jpeg({0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00}), false,
       PictureType::Jpeg, 0, 0},
      {"a jpeg without a frame", Jpeg(kApp0), false, PictureType::Jpeg, 0, 0},
      {"a gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, false, PictureType::Png, 0, 0},
      {"nothing", {}, false, PictureType::Png, 0, 0},
  };
  for (const Case& c : cases) {
    const auto header = engine::ReadPictureHeader(c.bytes);
    ASSERT_EQ(header.has_value(), c.read) << c.what;
    // Rows that expect no header stop here, so their type and size are not compared.
    if (!header) continue;
    EXPECT_EQ(header->type, c.type) << c.what;
    EXPECT_EQ(header->width, c.width) << c.what;
    EXPECT_EQ(header->height, c.height) << c.what;
  }
  // Four bytes a pixel: 4096 * 4096 * 4 = 67108864, which is 64 << 20.
  EXPECT_EQ((engine::PictureHeader{PictureType::Png, 4096, 4096}.DecodedBytes()), 64ull << 20);
}

TEST(PictureHeader, APictureDeclaringMoreThanAScreenDrawsIsRefusedBeforeDecodingWithItsSize) {
  testsupport::Harness h;
  // Small on the wire, 3.6 GB once decoded: the decoder never sees it.
  const auto hostile = PngBytes(1, 1, 30000, 30000);
  ASSERT_LT(hostile.size(), 100u);
  EXPECT_EQ(engine::Texture::LoadFromMemory(hostile, "banner/0001.png"), nullptr);
  const auto errors = h.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("banner/0001.png"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("30000 x 30000"), std::string::npos) << errors[0];

  h.ClearErrors();
  // 4097 x 1 is very few pixels, so this refusal depends on the length of a side, not on the area.
  // A width of zero is refused too, and each refusal reports one error.
  EXPECT_EQ(engine::Texture::LoadFromMemory(PngBytes(1, 1, 4097, 1), "wide"), nullptr);
  EXPECT_EQ(engine::Texture::LoadFromMemory(PngBytes(1, 1, 0, 1), "empty"), nullptr);
  EXPECT_EQ(h.errors().size(), 2u);

  h.ClearErrors();
  const auto picture = engine::Texture::LoadFromMemory(PngBytes(3, 2, 3, 2, 0xff0000ff), "ok");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->height(), 2);
  EXPECT_FLOAT_EQ(picture->GetPixel(2, 1).r, 1.0f);
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
