/*
 * Turns the head of a pack into a list of names with absolute offsets and sizes.
 * ReadPackedFileIndex reads the count, the size table and the name block in that order, each step
 * bounded by what the earlier one established, and pairs names with files by position.
 * ReadPackedBytes does the seeking and reading, here and for callers that fetch an entry later.
 */
#include "assets/cache/PackedFile.h"

namespace GameLib {

namespace {

int32_t LittleInt32(std::string_view bytes, size_t at) {
  uint32_t raw = 0;
  // The cast to uint8_t comes first because a signed char of 0xFF would otherwise widen to all
  // ones and spoil the higher bytes.
  for (size_t i = 0; i < 4; ++i)
    raw |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(raw);
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \r\t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \r\t") - first + 1);
}

// Empty pieces are dropped, so a closing separator adds no name: "12\r\n7\n" split at line feeds
// gives "12" and "7".
std::vector<std::string> SplitNames(std::string_view block, PackNameSplit split) {
  const std::string_view separator = split == PackNameSplit::LineFeed ? "\n" : " \r\n";
  std::vector<std::string> names;
  for (size_t start = 0; start <= block.size();) {
    size_t end = block.find(separator, start);
    if (end == std::string_view::npos) end = block.size();
    std::string_view piece = block.substr(start, end - start);
    if (split == PackNameSplit::LineFeed) piece = Trim(piece);
    if (!piece.empty()) names.emplace_back(piece);
    start = end + separator.size();
  }
  return names;
}

}  // namespace

bool ReadPackedBytes(std::istream& in, uint64_t offset, uint64_t size, std::string& out) {
  // Allocates the full size before reading, so callers should pass a size already checked against
  // the file.
  out.assign(size, '\0');
  // An earlier short read leaves fail and end flags set, and the seek would fail while they stand.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in) return false;
  if (size == 0) return true;
  in.read(out.data(), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size);
}

bool ReadPackedFileIndex(std::istream& in, uint64_t size, PackNameSplit split,
                         PackedFileIndex& index, std::string& error) {
  std::string bytes;
  if (size < 4 || !ReadPackedBytes(in, 0, 4, bytes)) {
    error = "too short for its count";
    return false;
  }
  // For a file of 20 bytes the limit below is (20 - 4) / 4 = 4 entries.
  const int32_t count = LittleInt32(bytes, 0);
  // The size table alone must fit in the file.
  if (count < 1 || static_cast<uint64_t>(count) > (size - 4) / 4) {
    error = "bad entry count " + std::to_string(count);
    return false;
  }
  const uint64_t names_at = 4 + 4 * static_cast<uint64_t>(count);
  if (!ReadPackedBytes(in, 4, names_at - 4, bytes)) {
    error = "size table cut short";
    return false;
  }
  std::vector<uint64_t> sizes;
  uint64_t end = names_at;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t one = LittleInt32(bytes, 4 * static_cast<size_t>(i));
    // A negative size is replaced by size + 1, which is certain to trip the check below instead of
    // turning into a huge unsigned number.
    end += one < 0 ? size + 1 : static_cast<uint64_t>(one);
    if (end > size) {
      error = "entry " + std::to_string(i) + " runs past the end of the file";
      return false;
    }
    sizes.push_back(static_cast<uint64_t>(one));
  }
  if (!ReadPackedBytes(in, names_at, sizes[0], bytes)) {
    error = "name block cut short";
    return false;
  }
  auto names = SplitNames(bytes, split);
  // Name i belongs to inner file i; names past the last file have no file and are ignored.
  if (names.size() < sizes.size() - 1) {
    error = std::to_string(names.size()) + " names for " + std::to_string(sizes.size() - 1) +
            " inner files";
    return false;
  }
  // Nothing before this point touches `index`, so a refused pack leaves the caller's old entries
  // in place.
  index.entries.clear();
  // With a count of 3 and sizes 10, 100 and 50, the names start at 16, the first file at 26 and
  // the second at 126.
  uint64_t offset = names_at + sizes[0];
  for (size_t i = 0; i + 1 < sizes.size(); ++i) {
    index.entries.push_back({std::move(names[i]), offset, sizes[i + 1]});
    offset += sizes[i + 1];
  }
  return true;
}

}  // namespace GameLib
