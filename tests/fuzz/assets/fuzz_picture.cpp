// A picture from outside (the asset and information servers, bundle entries) as the texture
// code takes it from memory: PNG and JPEG only, anything else refused before a decoder sees
// it. A picture that decodes has the size it claims, and its corners read.
//
// An input that begins as a PNG or a JPEG goes as it comes. Any other is made into a PNG, so
// the decoder gets past its checksums and reads image data: a header of at most 64 x 64 (kept small
// so a run stays fast) with the depth, colour type and interlacing the first bytes pick, then
// chunks of the type and length the input gives, each with its right CRC; "IDAT" data is
// compressed first, so the scanline filters and the colour conversions see it.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/pictures/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int kMaxSide = 64;

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const std::uint8_t* type,
           std::span<const std::uint8_t> data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, static_cast<std::uint32_t>(
                 crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

std::vector<std::uint8_t> AssembledPng(std::span<const std::uint8_t> in) {
  static constexpr std::uint8_t kDepths[] = {1, 2, 4, 8, 16};
  static constexpr std::uint8_t kColours[] = {0, 2, 3, 4, 6};
  static constexpr std::uint8_t kIhdr[] = {'I', 'H', 'D', 'R'};
  static constexpr std::uint8_t kIend[] = {'I', 'E', 'N', 'D'};
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto at = [&](std::size_t i) { return i < in.size() ? in[i] : std::uint8_t{0}; };
  std::vector<std::uint8_t> header;
  Put32(header, 1u + at(0) % kMaxSide);
  Put32(header, 1u + at(1) % kMaxSide);
  header.push_back(kDepths[at(2) % 5]);
  header.push_back(kColours[at(3) % 5]);
  header.insert(header.end(), {0, 0, static_cast<std::uint8_t>(at(4) & 1)});
  Chunk(out, kIhdr, header);
  std::size_t pos = 5;
  while (pos + 6 <= in.size()) {
    const std::uint8_t* type = in.data() + pos;
    const std::size_t length = std::min<std::size_t>(
        (static_cast<std::size_t>(in[pos + 4]) << 8) | in[pos + 5], in.size() - pos - 6);
    const std::span<const std::uint8_t> data = in.subspan(pos + 6, length);
    pos += 6 + length;
    if (type[0] == 'I' && type[1] == 'D' && type[2] == 'A' && type[3] == 'T') {
      uLongf packed_size = compressBound(static_cast<uLong>(data.size()));
      std::vector<std::uint8_t> packed(packed_size);
      if (compress(packed.data(), &packed_size, data.data(), static_cast<uLong>(data.size())) !=
          Z_OK)
        continue;
      packed.resize(packed_size);
      Chunk(out, type, packed);
    } else {
      Chunk(out, type, data);
    }
  }
  Chunk(out, kIend, {});
  return out;
}

void Decode(std::span<const std::uint8_t> bytes) {
  const auto texture = engine::Texture::LoadFromMemory(bytes, "fuzz");
  if (!texture) return;
  fuzz::Check(texture->width() > 0 && texture->height() > 0, "a picture without pixels");
  (void)texture->GetPixel(0, 0);
  (void)texture->GetPixel(texture->width() - 1, texture->height() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const bool png = size >= 8 && data[0] == 0x89 && data[1] == 'P';
  const bool jpeg = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
  if (png || jpeg) {
    Decode(bytes);
  } else {
    Decode(AssembledPng(bytes));
  }
  return 0;
}
