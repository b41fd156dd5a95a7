// The local file of the screens' sort and filter settings: "key<TAB>sort<TAB>filter" lines.

#include "sortfilter/store/SortFilterSettingStore.h"

#include <algorithm>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "sortfilter/master/SettingData.h"

namespace SortFilter {
namespace {

// Keeps tabs and line breaks out of keys, as either would break the file's line format. Put and
// Load apply the same test, so a key that was written is accepted when read back.
bool IsPlainKey(std::string_view key) {
  return !key.empty() && key.size() <= 64 && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

// Keeps empty pieces: n separators give n + 1 pieces. A line with an empty filter therefore still
// has three fields, and a text ending in a line break yields a last empty line, which Load passes
// over. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// The filter string with its bad pieces dropped (logged by SetFilterByStr).
std::string CleanFilter(std::string_view text) {
  SettingData setting;
  setting.SetFilterByStr(text);
  return setting.CalcFilterToStr();
}

}  // namespace

SortFilterSettingStore::SortFilterSettingStore(std::string folder) : _folder(std::move(folder)) {}

std::string SortFilterSettingStore::Path() const {
  return engine::Files::Join(_folder.empty() ? engine::Files::DataDir() : _folder, kFileName);
}

// Clears the store first, so settings from an earlier load do not survive a missing or unreadable
// file. Both of those cases return 0, the same as a file without bad lines.
int32_t SortFilterSettingStore::Load() {
  _settings.clear();
  const std::string path = Path();
  if (!engine::Files::Exists(path)) return 0;
  std::string error;
  const auto text = engine::Files::ReadText(path, &error);
  if (!text) {
    engine::LogError("sort filter settings unreadable: " + error);
    return 0;
  }
  int32_t skipped = 0;
  for (std::string_view line : Split(*text, '\n')) {
    if (line.empty()) continue;
    const auto fields = Split(line, '\t');
    int32_t sort = 0;
    // The size test has to come first, since the later operands index into the fields. The last
    // operand also fills `sort`.
    if (fields.size() != 3 || !IsPlainKey(fields[0]) || !ParseFilterPiece(fields[1], sort)) {
      engine::LogWarning("sort filter settings: skipped line \"" + std::string(line) + "\"");
      ++skipped;
      continue;
    }
    // When a key occurs on several lines, the last good one wins.
    _settings[std::string(fields[0])] = {sort, CleanFilter(fields[2])};
  }
  return skipped;
}

// The map's std::less<> comparator allows the search by string_view without building a
// std::string.
std::optional<StoredSortFilter> SortFilterSettingStore::Get(std::string_view screenKey) const {
  const auto it = _settings.find(screenKey);
  if (it == _settings.end()) return std::nullopt;
  return it->second;
}

bool SortFilterSettingStore::Put(std::string_view screenKey, StoredSortFilter setting) {
  if (!IsPlainKey(screenKey)) {
    engine::LogError("sort filter settings: bad screen key \"" + std::string(screenKey) + "\"");
    return false;
  }
  // Cleaned before storing, so memory and file hold the same form of the filter.
  setting.filterStr = CleanFilter(setting.filterStr);
  // The change is made on a copy that replaces _settings after the write has succeeded. A failed
  // write thus leaves the store as it was, in step with the old file.
  auto next = _settings;
  next[std::string(screenKey)] = setting;
  std::string text;
  // The map iterates in key order, so equal settings produce an equal text.
  for (const auto& [key, value] : next)
    text += key + "\t" + std::to_string(value.sortType) + "\t" + value.filterStr + "\n";
  std::string error;
  if (!engine::Files::WriteFileAtomic(Path(), text, engine::FileMode::Normal, &error)) {
    engine::LogError("sort filter settings not written: " + error);
    return false;
  }
  _settings = std::move(next);
  return true;
}

}  // namespace SortFilter
