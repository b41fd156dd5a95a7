#pragma once

// The rows of the three sort and filter masters: sort keys per place, filter conditions per
// place, and the captions of the condition groups both are shown under.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace SortFilter {

struct SortDataM {
  static constexpr const char* kFile = "db/sort_data_m.dat";
  SortDataM() = default;
  // Absent keys read 0 or ""; an integer field whose text is not an integer fails `status`.
  SortDataM(const Dict& row, ReadStatus& status);
  int32_t Id() const { return _sortId; }
  std::array<int32_t, 2> ProcessIds() const { return {_processIdAsc, _processIdDesc}; }

  int32_t _placeId = 0;
  int32_t _groupId = 0;
  int32_t _sortId = 0;
  int32_t _processIdAsc = 0;
  int32_t _processIdDesc = 0;
  std::string _orderNameAsc;
  std::string _orderNameDesc;
  std::string _sortName;
  std::string _imgPath;
  std::string _iconName;
};

struct FilterDataM {
  static constexpr const char* kFile = "db/filter_data_m.dat";
  FilterDataM() = default;
  FilterDataM(const Dict& row, ReadStatus& status);
  int32_t Id() const { return _filterId; }
  std::array<int32_t, 2> ProcessIds() const { return {_processId, _processId}; }

  int32_t _placeId = 0;
  // The filter group type of the condition; also its caption's group id.
  int32_t _groupId = 0;
  int32_t _filterId = 0;
  int32_t _processId = 0;
  std::string _filterName;
  std::string _imgPath;
  std::string _iconName;
};

struct SortFilterGroupDataM {
  static constexpr const char* kFile = "db/sort_filter_group_data_m.dat";
  SortFilterGroupDataM() = default;
  SortFilterGroupDataM(const Dict& row, ReadStatus& status);

  int32_t _groupId = 0;
  std::string _groupName;
};

}  // namespace SortFilter
