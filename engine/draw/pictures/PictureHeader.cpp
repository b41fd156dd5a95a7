#include "engine/draw/pictures/PictureHeader.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
         std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

std::uint32_t Big16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} << 8 | b[at + 1];
}

// The first chunk of a PNG must be its image header: length 13, "IHDR", width, height.
std::optional<PictureHeader> ReadPng(std::span<const std::uint8_t> b) {
  if (b.size() < 24 || Big32(b, 8) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' ||
      b[15] != 'R')
    return std::nullopt;
  return PictureHeader{PictureType::Png, Big32(b, 16), Big32(b, 20)};
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic conditioning) share the range but are not frames.
bool IsFrameMarker(std::uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Marker segments from the start of image on, until the first frame header.
std::optional<PictureHeader> ReadJpeg(std::span<const std::uint8_t> b) {
  std::size_t at = 2;
  while (at < b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
    if (at >= b.size()) return std::nullopt;
    const std::uint8_t marker = b[at++];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before a frame
    if (at + 2 > b.size()) return std::nullopt;
    const std::uint32_t length = Big16(b, at);
    if (length < 2 || at + length > b.size()) return std::nullopt;
    if (IsFrameMarker(marker)) {
      if (length < 7) return std::nullopt;
      return PictureHeader{PictureType::Jpeg, Big16(b, at + 5), Big16(b, at + 3)};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= kPngSignature.size() &&
      std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
    return ReadPng(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return ReadJpeg(bytes);
  return std::nullopt;
}

bool IsDrawableSize(const PictureHeader& header) {
  return header.width >= 1 && header.height >= 1 && header.width <= kMaxPictureSide &&
         header.height <= kMaxPictureSide;
}

}  // namespace engine
