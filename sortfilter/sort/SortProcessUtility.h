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
// Best values of a skill kind, 0 for none: a value lacking the kind after any other, else
// ascending.
int32_t CompareKindValueAsc(float a, float b);
// The descending partner of an ascending comparison.
template <SortFunc Asc>
int32_t Negated(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  return -Asc(obj_1, obj_2);
}
// An ascending comparison and its negation as the two entries of a key.
#define PITCH_SORT_ASC_DESC(key, asc)                                   \
  ::SortProcessUtility::SortFuncEntry{SortProcessType::key##Asc, &asc}, \
      ::SortProcessUtility::SortFuncEntry {                             \
    SortProcessType::key##Desc, &Negated<&asc>                          \
  }
// The members of a skill-kind family in the order of their sort types, each with its active
// skill kind (SkillDataActive::SKILL_TYPE).
#define PITCH_SORT_BY_SKILL_KIND(ENTRY, prefix)                                       \
  ENTRY(prefix##Shoot, 2), ENTRY(prefix##DShoot, 3), ENTRY(prefix##Pass, 0),          \
      ENTRY(prefix##Tackle, 5), ENTRY(prefix##Dribble, 6), ENTRY(prefix##PassCut, 1), \
      ENTRY(prefix##Sliding, 4), ENTRY(prefix##Catch, 7), ENTRY(prefix##Punching, 8), \
      ENTRY(prefix##PassAndGo, 9)

// The comparators of each record kind (CharaComparators.cpp, ...).
std::span<const SortFuncEntry> CharaComparators();
std::span<const SortFuncEntry> SkillComparators();
std::span<const SortFuncEntry> ExchangeComparators();
std::span<const SortFuncEntry> BoardComparators();
std::span<const SortFuncEntry> DetailComparators();
std::span<const SortFuncEntry> AbilityComparators();

}  // namespace SortProcessUtility
