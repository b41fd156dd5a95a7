#pragma once

// The comparison of every sort process type and its lookup. A comparison returns a negative
// value when its first object goes first, positive when the second does, 0 when this key
// cannot tell them apart; only the sign counts. Comparisons throw (the errors of
// SortFilterObject.h) on an object of the wrong kind or a missing value: the sort chain
// reports the failure and goes on.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "sortfilter/sort/SortFilterObject.h"
#include "sortfilter/sort/SortProcessType.h"

namespace SortProcessUtility {

using SortFunc = int32_t (*)(const SortFilterObject& obj_1, const SortFilterObject& obj_2);

// What a comparison that orders by plain fields reads of one object, so that a sort can read
// every object once and then compare the keys alone, held together (a long list's records lie
// far apart in memory). Compared in order: `number`, then the text when one is set (its
// first eight bytes are in `number`, see TextPrefix), then `tie` (the heroine's sort id).
struct SortKey {
  int64_t number = 0;
  const std::string* text = nullptr;
  int32_t tie = 0;
};
// Fills the key of an object; false when the comparison would fail on it or read more than a
// key holds (the sort then compares the objects themselves, which reports the failure).
using SortKeyFunc = bool (*)(const SortFilterObject& object, SortKey& key);
// Asks ahead for memory a key read will touch, for a walk over a long list whose records lie
// far apart in memory: `lines` the record's fields that are read (addresses only: it reads
// nothing, so it can run far ahead), `chain` what those fields point to (it reads them, so it
// runs nearer, once the lines have arrived).
using SortKeyPrefetch = void (*)(const SortFilterObject& object);
struct SortKeyReader {
  SortKeyFunc read = nullptr;
  bool descending = false;  // the comparison is the negation of the keys' order
  SortKeyPrefetch lines = nullptr;
  SortKeyPrefetch chain = nullptr;
};

struct SortFuncEntry {
  SortProcessType type;
  SortFunc func;
  SortKeyReader key{};
};

// The comparison of that type; null for a value that is not a member or whose record kind
// has no comparators in this client yet. The same function on every request.
SortFunc GetSortFuncByProcessType(int32_t processType);
// The key reader of that type's comparison; none (null `read`) for most types.
SortKeyReader GetSortKeyByProcessType(int32_t processType);

// The first eight bytes of a text (zeros past its end) as a number in the texts' byte order:
// two texts whose numbers differ compare as their numbers do.
int64_t TextPrefix(const std::string& text);
// The sign the comparison gives for the objects of these keys, in ascending order.
inline int32_t CompareKeys(const SortKey& a, const SortKey& b) {
  if (a.number != b.number) return a.number < b.number ? -1 : 1;
  if (a.text && b.text) {
    const int c = a.text->compare(*b.text);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  return a.tie < b.tie ? -1 : (b.tie < a.tie ? 1 : 0);
}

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
