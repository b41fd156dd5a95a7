// Member names of the sort process types, for the sort chain's crash diagnostic.

#include "sortfilter/sort/SortProcessType.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace SortProcessUtility {
namespace {

struct NamedType {
  int32_t value;
  std::string_view name;
};

// The # operator turns the member's own token into text, so the first row is {1,
// "CharaGetTimeAsc"} and cannot differ from the enum's spelling.
#define PITCH_SORT_NAME(name, value) NamedType{(value), #name},
constexpr std::array kNames{PITCH_SORT_PROCESS_TYPES(PITCH_SORT_NAME)};
#undef PITCH_SORT_NAME
// Stops the build when the list and kSortProcessTypeCount disagree.
static_assert(kNames.size() == kSortProcessTypeCount);

// A linear search. The pointer leads into the constexpr table, so it stays valid for the whole
// run.
const NamedType* Find(int32_t value) {
  const auto it = std::find_if(kNames.begin(), kNames.end(),
                               [value](const NamedType& n) { return n.value == value; });
  return it == kNames.end() ? nullptr : &*it;
}

}  // namespace

bool IsSortProcessType(int32_t value) {
  return Find(value) != nullptr;
}

std::string SortProcessTypeName(int32_t value) {
  const NamedType* named = Find(value);
  return named ? std::string(named->name) : std::to_string(value);
}

}  // namespace SortProcessUtility
