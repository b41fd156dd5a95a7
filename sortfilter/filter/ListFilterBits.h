#pragma once

// The filter bit rules of the list records besides cards and skills: exchange goods, board
// entries, skill items, training menus and abilities. Used by FilterProcessUtility.

#include <cstdint>
#include <string_view>

#include "sortfilter/filter/FilterProcessUtility.h"

namespace FilterProcessUtility {

// Bit k, the shift taken modulo 32.
constexpr int32_t Bit(int32_t k) {
  return static_cast<int32_t>(1u << (k & 31));
}

// The level bits of an item name ending "(" + three-character prefix + level + ")": levels 1
// to 5 give bits 0 to 4, 6 and above (or a name without "(") bit 5; a level of 0 or less, or a
// level part that is not a decimal number, no bit.
int32_t LevelBits(std::string_view item_name);

// The object's bits in that group when it is one of the kinds above and the group reads that
// kind; else 0.
int32_t ListObjectBits(FilterGroupType group, const SortProcessUtility::SortFilterObject& object);

}  // namespace FilterProcessUtility
