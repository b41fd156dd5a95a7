// The lookup of comparisons by sort process type and the shared key comparisons.

#include "sortfilter/sort/SortProcessUtility.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

namespace SortProcessUtility {
namespace {

const std::unordered_map<int32_t, SortFuncEntry>& Table() {
  // Built on the first request and constant afterwards. Initialisation of a local static is
  // thread-safe, so concurrent first calls are fine.
  static const std::unordered_map<int32_t, SortFuncEntry> table = [] {
    std::unordered_map<int32_t, SortFuncEntry> built;
    // emplace keeps the entry already present, so if a type were listed twice, the earlier family
    // in this order would win.
    for (const auto family : {CharaComparators(), SkillComparators(), ExchangeComparators(),
                              BoardComparators(), DetailComparators(), AbilityComparators()})
      for (const SortFuncEntry& entry : family)
        built.emplace(static_cast<int32_t>(entry.type), entry);
    return built;
  }();
  return table;
}

}  // namespace

SortFunc GetSortFuncByProcessType(int32_t processType) {
  const auto& table = Table();
  const auto it = table.find(processType);
  return it == table.end() ? nullptr : it->second.func;
}

SortKeyReader GetSortKeyByProcessType(int32_t processType) {
  const auto& table = Table();
  const auto it = table.find(processType);
  return it == table.end() ? SortKeyReader{} : it->second.key;
}

// The first byte goes into the highest bits, so "AB" gives 0x4142000000000000 before the top bit
// is flipped. Equal numbers do not prove equal texts, as both may go on after eight bytes;
// CompareKeys then compares the full texts.
int64_t TextPrefix(const std::string& text) {
  uint64_t prefix = 0;
  const size_t n = std::min<size_t>(text.size(), 8);
  for (size_t i = 0; i < n; ++i)
    prefix |= uint64_t{static_cast<unsigned char>(text[i])} << (56 - 8 * i);
  // Unsigned order as signed order.
  return static_cast<int64_t>(prefix ^ (uint64_t{1} << 63));
}

int32_t CompareReading(const std::string* a, const std::string* b) {
  if (!a || !b) return CompareValue(a != nullptr, b != nullptr);
  // UTF-8 byte order is code-point order.
  const int c = a->compare(*b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int32_t CompareTime(DateTime a, DateTime b) {
  return CompareValue(a, b);
}

// The zero tests must come before the plain comparison, which would put 0 first: (0, 35) gives 1,
// (35, 0) gives -1 and (0, 0) gives 0.
int32_t CompareKindValueAsc(float a, float b) {
  if (a == 0.0f) return b != 0.0f ? 1 : 0;
  if (b == 0.0f) return -1;
  return CompareValue(a, b);
}

// The lower bound is min + 1 because Negated flips the sign, and negating the 32-bit minimum
// overflows. A difference of -3000000000 becomes -2147483647; a bare cast would have made it
// positive. The subtraction itself must fit in 64 bits.
int32_t Difference(int64_t a, int64_t b) {
  const int64_t d = a - b;
  return static_cast<int32_t>(std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min() + 1,
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace SortProcessUtility
