/*
 * Turns the packed line file into an index of blocks, then into line lists per heroine. LoadFile
 * checks the count, the size table and the heroine list against the file length and only then
 * stores the path and index. GetSerifDataListByCharaId answers from the lists already read, and
 * otherwise has CalcSerifDataFromFileStream seek to the heroine's block and parse it. LoadFile has
 * to succeed first: with no stored path the reading step does nothing and the heroine has no
 * lines.
 */
#include "navi/line/CharaSerifDataManager.h"

#include <fstream>

#include "navi/line/SerifRows.h"
#include "data/charamaster/CharaMasters.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The views point into `text`, so the caller keeps that string alive while using them. Empty lines
// are dropped: "12\n\n15" gives "12" and "15". A last line without a newline still counts, because
// npos is cut to the text size.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// `size` bytes at `offset`, or none when the file gives fewer.
std::optional<std::string> ReadAt(std::ifstream& file, int64_t offset, int64_t size) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // A short read leaves the stream in a failed state in which seeking does nothing. Clearing it
  // lets the next block be read from the same stream after one has failed.
  file.clear();
  file.seekg(offset);
  if (!file.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<int32_t> CharaSerifDataManager::readInt32(std::span<const uint8_t> bytes,
                                                        std::size_t index) {
  // Testing `index` first keeps the subtraction from wrapping below zero, and subtracting avoids
  // the overflow that `index + 4` could have.
  if (index > bytes.size() || bytes.size() - index < 4) return std::nullopt;
  const uint32_t value = uint32_t{bytes[index]} | uint32_t{bytes[index + 1]} << 8 |
                         uint32_t{bytes[index + 2]} << 16 | uint32_t{bytes[index + 3]} << 24;
  return static_cast<int32_t>(value);
}

bool CharaSerifDataManager::LoadFile(std::string* error) {
  return LoadFile(Common::GetLocalInstallFilePath(FILE_PATH), error);
}

bool CharaSerifDataManager::LoadFile(const std::string& path, std::string* error) {
  // Only an index with entries counts as loaded. A file with no heroine blocks leaves it empty, so
  // a later call reads the file again.
  if (!_loadDataOneDic.empty()) return true;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (path.empty() || !file) return Fail(error, path + ": the line file is missing");
  const int64_t length = file.tellg();
  // A file shorter than four bytes gives a short head, which readInt32 answers with none, so it
  // fails at the count check.
  const auto head = ReadAt(file, 0, std::min<int64_t>(length, 4));
  const auto count =
      head ? readInt32(std::span(reinterpret_cast<const uint8_t*>(head->data()), head->size()), 0)
           : std::nullopt;
  // Computed in 64 bits, so a huge count cannot wrap round and pass. A count of 3 needs at least 4
  // + 12 = 16 bytes.
  if (!count || *count < 0 || 4 + 4 * int64_t{*count} > length)
    return Fail(error, path + ": the block count does not fit the file");
  const auto table = ReadAt(file, 4, 4 * int64_t{*count});
  if (!table) return Fail(error, path + ": the size table cannot be read");
  const std::span sizes(reinterpret_cast<const uint8_t*>(table->data()), table->size());
  std::vector<int32_t> block_sizes;
  int64_t end = 4 + 4 * int64_t{*count};
  for (int32_t i = 0; i < *count; ++i) {
    const int32_t size = *readInt32(sizes, 4 * static_cast<std::size_t>(i));
    // `end` is where block i stops. With three blocks of 10, 50 and 70 bytes it starts at 16 and
    // goes 26, 76, 146, so a file under 146 bytes fails at block 2.
    end += size;
    if (size < 0 || end > length)
      return Fail(error, path + ": block " + std::to_string(i) + " does not fit the file");
    block_sizes.push_back(size);
  }
  std::vector<int32_t> heroines;
  if (*count > 0) {
    const auto list = ReadAt(file, 4 + 4 * int64_t{*count}, block_sizes[0]);
    if (!list) return Fail(error, path + ": the heroine list cannot be read");
    for (std::string_view entry : Lines(*list)) {
      const auto id = NumberText::ParseInt32(entry);
      if (!id)
        return Fail(error, path + ": heroine \"" + std::string(entry) + "\" is not a number");
      heroines.push_back(*id);
    }
  }
  // Block 0 is the list itself, so N blocks need N - 1 ids. Ids beyond that are accepted and
  // ignored.
  if (*count > 1 && heroines.size() < static_cast<std::size_t>(*count - 1))
    return Fail(error, path + ": the heroine list is shorter than the blocks");
  std::map<int32_t, LoadDataOne> index;
  int64_t offset = 4 + 4 * int64_t{*count} + (*count > 0 ? block_sizes[0] : 0);
  for (int32_t i = 1; i < *count; ++i) {
    const int32_t heroine = heroines[static_cast<std::size_t>(i - 1)];
    // Block i belongs to id i - 1 of the list. With sizes 10, 50 and 70 the first heroine's block
    // starts at 26 and the second's at 76. An id listed twice keeps its later block.
    index[heroine] = LoadDataOne{heroine, static_cast<int32_t>(offset), block_sizes[i]};
    offset += block_sizes[i];
  }
  _filePath = path;
  _loadDataOneDic = std::move(index);
  return true;
}

GameLib::SerifDataList* CharaSerifDataManager::GetSerifDataListByCharaId(int32_t chara_id) {
  // The pointer leads into a map node: reading other heroines leaves it valid, Release does not.
  if (auto it = _serifDataListDic.find(chara_id); it != _serifDataListDic.end()) return &it->second;
  CalcSerifDataFromFileStream({chara_id});
  auto it = _serifDataListDic.find(chara_id);
  return it == _serifDataListDic.end() ? nullptr : &it->second;
}

void CharaSerifDataManager::CalcSerifDataFromFileStream(const std::vector<int32_t>& chara_ids) {
  if (_filePath.empty()) return;
  std::ifstream file(_filePath, std::ios::binary);
  if (!file) {
    engine::LogError(_filePath + ": the line file cannot be opened");
    return;
  }
  for (int32_t chara_id : chara_ids) {
    const auto entry = _loadDataOneDic.find(chara_id);
    if (entry == _loadDataOneDic.end()) continue;
    const auto block = ReadAt(file, entry->second._dataIndex, entry->second._dataSize);
    if (!block) {
      engine::LogError(_filePath + ": the lines of heroine " + std::to_string(chara_id) +
                       " cannot be read");
      continue;
    }
    const auto heroine = CharaMasters::GetCharaDataM(chara_id);
    const std::string name = heroine ? heroine->_name : std::string();
    // The entry is made even if no line parses, so such a heroine is not read again. A block that
    // could not be read makes none and is tried again at the next request.
    GameLib::SerifDataList& list = _serifDataListDic[chara_id];
    for (std::string_view line : Lines(*block)) {
      ReadStatus status;
      // Per-user voices (the special flag) need no mark here: the voice player looks up the
      // heroine's special user itself, and the preload fetches that user's sets.
      const CharaSerifDataM row = CharaSerifDataM::FromLine(chara_id, name, line, status);
      if (status) list.Add(row, status);
      // Tested after Add as well, so this reports both a line that did not parse and one the list
      // refused.
      if (!status)
        engine::LogError(_filePath + ": heroine " + std::to_string(chara_id) + ": " +
                         status.error());
    }
  }
}
