#pragma once

// One object of a list screen as the filter sees it: the object, its precomputed bits per
// filter group of the place and the text the name filter searches.

#include <cstdint>
#include <map>
#include <string>

#include "sortfilter/sort/SortFilterObject.h"

namespace SortFilter {

struct SortFilterTargetOne {
  SortProcessUtility::SortFilterObject _targetObject;
  // Filter group type to bits: bit k means the condition of in-group index k + 1 holds.
  std::map<int32_t, int32_t> _filterBitDic;
  std::string _strForFilter;
};

}  // namespace SortFilter
