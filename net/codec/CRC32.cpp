// The CRC-32 byte table and the range checksum, taken from the compression library.
#include "net/codec/CRC32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

static_assert(sizeof(z_crc_t) == sizeof(std::uint32_t));

std::span<const std::uint32_t, 256> CRC32::TABLE() {
  static const auto* table = reinterpret_cast<const std::uint32_t*>(get_crc_table());
  return std::span<const std::uint32_t, 256>(table, 256);
}

std::uint32_t CRC32::Compute(std::span<const std::uint8_t> bytes, std::size_t offset,
                             std::size_t size) {
  // zlib's crc32 runs table slices over several bytes at once; same result as InputData.
  offset = std::min(offset, bytes.size());
  const auto range = bytes.subspan(offset, std::min(size, bytes.size() - offset));
  uLong crc = crc32(0L, Z_NULL, 0);
  const std::uint8_t* data = range.data();
  std::size_t left = range.size();
  while (left > 0) {
    const auto piece = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
    crc = crc32(crc, data, piece);
    data += piece;
    left -= piece;
  }
  return static_cast<std::uint32_t>(crc);
}
