#pragma once

// What the player chose at one place: the sort chain's types, the filter types in the order
// chosen, the name text, plus the place's default sort and whether it offers the name text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SortFilter {

struct SettingData {
  int32_t _defaultSortProcessType = 0;
  bool _isUseSrtFilter = true;
  std::string _nameFilter;
  std::vector<int32_t> _selectSortProcessIdList;
  std::vector<int32_t> _selectFilterProcessIdList;

  // Copies the name text and both chosen lists; the default sort and the flag stay.
  void Set(const SettingData& other);
  // The chosen filter types in decimal joined by "," ("" for none).
  std::string CalcFilterToStr() const;
  // Replaces the chosen filter types with the pieces of a filter string. A piece that is not
  // a decimal integer (surrounding spaces and a sign allowed) is skipped and logged; returns
  // the number of pieces skipped.
  int32_t SetFilterByStr(std::string_view text);
};

// The decimal integer of a filter string piece, or false.
bool ParseFilterPiece(std::string_view piece, int32_t& value);

}  // namespace SortFilter
