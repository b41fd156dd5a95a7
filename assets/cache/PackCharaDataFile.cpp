/*
 * Gives access to single heroines' texts in a pack without keeping the pack in memory.
 * OpenInitFile turns the pack's index into a map from id to offset and size, and ReadFile later
 * opens the same path again and seeks to the entries asked for. The file must therefore stay
 * unchanged between the two calls; Release allows another pack to be opened.
 */
#include "assets/cache/PackCharaDataFile.h"

#include <charconv>
#include <fstream>

#include "assets/cache/PackedFile.h"

namespace GameLib {

namespace {

// Accepts a null `error` and always returns false, so callers can report and leave in one
// statement.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

bool PackCharaDataFile::readInt32(std::span<const uint8_t> byteAry, uint64_t index,
                                  int32_t& value) {
  // Compares the bytes left instead of computing index + 4, which could wrap around for a huge
  // index.
  if (index > byteAry.size() || byteAry.size() - index < 4) return false;
  uint32_t raw = 0;
  for (uint64_t i = 0; i < 4; ++i) raw |= static_cast<uint32_t>(byteAry[index + i]) << (8 * i);
  value = static_cast<int32_t>(raw);
  return true;
}

bool PackCharaDataFile::OpenInitFile(const std::string& filePath, std::string* error) {
  if (IsOpen()) return true;
  std::ifstream in(filePath, std::ios::binary | std::ios::ate);
  // Opened at its end, the file's position is its size; -1 covers a failed open as well as a
  // failed tellg.
  const std::streamoff end = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (end < 0) return Fail(error, "cannot open " + filePath);
  PackedFileIndex pack;
  std::string why;
  if (!ReadPackedFileIndex(in, static_cast<uint64_t>(end), PackNameSplit::LineFeed, pack, why))
    return Fail(error, filePath + ": " + why);
  // Filled locally and moved into the member only when complete, so a failure halfway leaves the
  // object unopened.
  std::map<int32_t, FileData> index;
  for (const auto& entry : pack.entries) {
    int32_t id = 0;
    const char* last = entry.name.data() + entry.name.size();
    auto [ptr, ec] = std::from_chars(entry.name.data(), last, id);
    // The whole name must be a number: "12a" stops at 'a' and is refused. "0012" and "12" both
    // read as 12, so together they count as a duplicate below.
    if (ec != std::errc() || ptr != last)
      return Fail(error, filePath + ": name \"" + entry.name + "\" is not a heroine id");
    const FileData data{id, static_cast<int64_t>(entry.offset), static_cast<int32_t>(entry.size)};
    if (!index.emplace(id, data).second)
      return Fail(error, filePath + ": heroine " + std::to_string(id) + " appears twice");
  }
  _loadDataOneDic = std::move(index);
  _filePath = filePath;
  return true;
}

bool PackCharaDataFile::ReadFile(const std::vector<int32_t>& charaIdList,
                                 const std::function<void(const std::string&)>& readDataCallback,
                                 std::string* error) const {
  if (_filePath.empty()) return Fail(error, "PackCharaDataFile: no pack opened");
  std::ifstream in(_filePath, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + _filePath);
  std::string text;
  for (int32_t id : charaIdList) {
    auto it = _loadDataOneDic.find(id);
    // An id the pack lacks is skipped without an error.
    if (it == _loadDataOneDic.end()) continue;
    const FileData& data = it->second;
    if (!ReadPackedBytes(in, static_cast<uint64_t>(data._dataIndex),
                         static_cast<uint64_t>(data._dataSize), text))
      return Fail(error,
                  _filePath + ": inner file of heroine " + std::to_string(id) + " cut short");
    // `text` is overwritten for the next id, so the callback must copy what it keeps. Callbacks
    // already made stand even if a later entry fails.
    readDataCallback(text);
  }
  return true;
}

void PackCharaDataFile::Release() {
  _loadDataOneDic.clear();
  _filePath.clear();
}

}  // namespace GameLib
