// What a PNG or JPEG picture declares about itself, read from its first bytes before any
// decoder sees them: a picture is refused by its declared size, so a small file that claims
// a huge surface never gets one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

enum class PictureType { Png, Jpeg };

struct PictureHeader {
  PictureType type = PictureType::Png;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  // The bytes the decoded picture takes at 32 bits a pixel.
  std::uint64_t DecodedBytes() const { return std::uint64_t{width} * height * 4; }
};

// The widest and tallest picture the screens draw; a picture past it is refused.
inline constexpr std::uint32_t kMaxPictureSide = 4096;

// The type, width and height from a PNG's image header chunk or a JPEG's frame header; none
// for anything else, a header cut short, or a JPEG whose frames come before no frame header.
// Reads only within `bytes` and never allocates.
std::optional<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes);

// Whether the declared size is one a screen may draw: both sides from 1 to kMaxPictureSide.
bool IsDrawableSize(const PictureHeader& header);

}  // namespace engine
