#pragma once

// The comparison of every sort process type and its lookup. A comparison returns a negative
// value when its first object goes first, positive when the second does, 0 when this key
// cannot tell them apart; only the sign counts. Comparisons throw (the errors of
// SortFilterObject.h) on an object of the wrong kind or a missing value: the sort chain
// reports the failure and goes on.

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "sortfilter/sort/SortFilterObject.h"
#include "sortfilter/sort/SortProcessType.h"

namespace SortProcessUtility {

using SortFunc = int32_t (*)(const SortFilterObject& obj_1, const SortFilterObject& obj_2);

struct SortFuncEntry {
  SortProcessType type;
  SortFunc func;
};

// The comparison of that type; null for a value that is not a member or whose record kind
// has no comparators in this client yet. The same function on every request.
SortFunc GetSortFuncByProcessType(int32_t processType);

// Name readings: a missing text first, then a code-point order of the texts.
int32_t CompareReading(const std::string* a, const std::string* b);
// Points in time, the earlier first.
int32_t CompareTime(DateTime a, DateTime b);
// -1, 0 or 1.
template <class T>
int32_t CompareValue(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// a - b kept inside 32 bits with its sign.
int32_t Difference(int64_t a, int64_t b);

// The comparators of each record kind (CharaComparators.cpp, ...).
std::span<const SortFuncEntry> CharaComparators();

}  // namespace SortProcessUtility
