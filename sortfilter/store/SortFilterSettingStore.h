#pragma once

// What list screens keep of their sort and filter between runs: per screen key the main
// sort type and the filter string, in one local file written atomically. A damaged line or
// a bad piece of a stored filter string is skipped and logged when read back; the other
// screens' settings stay.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace SortFilter {

struct StoredSortFilter {
  int32_t sortType = 0;
  std::string filterStr;
  bool operator==(const StoredSortFilter&) const = default;
};

class SortFilterSettingStore {
 public:
  static constexpr const char* kFileName = "sort_filter_settings.txt";

  // The file in `folder` (the data folder when empty).
  explicit SortFilterSettingStore(std::string folder = std::string());

  // Reads the file; a missing file is an empty store. Returns the number of lines skipped.
  int32_t Load();
  std::optional<StoredSortFilter> Get(std::string_view screenKey) const;
  // Stores and writes the whole file; false (logged) when the key is not a plain name or the
  // file cannot be written (the previous file then stays).
  bool Put(std::string_view screenKey, StoredSortFilter setting);
  std::string Path() const;

 private:
  std::string _folder;
  std::map<std::string, StoredSortFilter, std::less<>> _settings;
};

}  // namespace SortFilter
