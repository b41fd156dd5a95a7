#pragma once

// The packed data file layout shared by every pack reader: N (signed 32-bit little-endian),
// N sizes (the name block's, then each inner file's), the UTF-8 name block, then the inner
// files back to back. Reading it checks every count, size and offset against the file's size,
// so a damaged or hostile pack is refused before anything is read out of it.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace GameLib {

struct PackedFileIndex {
  struct Entry {
    std::string name;
    uint64_t offset = 0;
    uint64_t size = 0;
  };
  std::vector<Entry> entries;
};

enum class PackNameSplit {
  // Split at line feeds, trim spaces and carriage returns (packs named by heroine id).
  LineFeed,
  // Split at the three bytes " \r\n" (sound packs).
  Separator,
};

// False, with the reason in `error`, for a pack that is cut short, claims sizes past its end,
// or has fewer names than inner files (names past the last file are ignored).
bool ReadPackedFileIndex(std::istream& in, uint64_t size, PackNameSplit split,
                         PackedFileIndex& index, std::string& error);

// Reads `size` bytes at `offset`; false when the stream cannot give them all.
bool ReadPackedBytes(std::istream& in, uint64_t offset, uint64_t size, std::string& out);

}  // namespace GameLib
