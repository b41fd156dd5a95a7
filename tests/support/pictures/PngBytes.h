#pragma once

// PNG files made in memory for picture tests (header-only; zlib comes with pitch_engine): a
// real picture of one colour, or a header that declares another size than its data holds.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

namespace png_detail {

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void Chunk(std::vector<std::uint8_t>& out, const char* type,
                  const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  Put32(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

}  // namespace png_detail

// An 8-bit RGBA PNG whose header declares `declared_w` x `declared_h` and whose data holds
// `w` x `h` pixels of one colour (0xRRGGBBAA).
inline std::vector<std::uint8_t> PngBytes(std::uint32_t w, std::uint32_t h,
                                          std::uint32_t declared_w, std::uint32_t declared_h,
                                          std::uint32_t rgba = 0x336699ff) {
  using namespace png_detail;
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Put32(ihdr, declared_w);
  Put32(ihdr, declared_h);
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  Chunk(out, "IHDR", ihdr);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(h) * (w * 4 + 1));
  for (std::uint32_t y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (std::uint32_t x = 0; x < w; ++x)
      for (int shift = 24; shift >= 0; shift -= 8)
        raw.push_back(static_cast<std::uint8_t>(rgba >> shift));
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  compress(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packed_size);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

inline std::vector<std::uint8_t> PngBytes(std::uint32_t w, std::uint32_t h) {
  return PngBytes(w, h, w, h);
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
