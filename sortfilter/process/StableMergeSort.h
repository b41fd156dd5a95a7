#pragma once

// A stable merge sort driven by a three-way comparison (positive: the second goes first).
// It makes a bounded number of comparisons and keeps every element whatever the comparison
// answers, so an inconsistent comparison can only scramble the order, never lose objects or
// loop, as std::sort may with a comparison that is not a strict weak order.

#include <cstddef>
#include <utility>
#include <vector>

namespace SortFilter {

template <class T, class Compare>
void StableMergeSort(std::vector<T>& items, Compare compare) {
  const size_t n = items.size();
  if (n < 2) return;
  std::vector<T> buffer(n);
  std::vector<T>* from = &items;
  std::vector<T>* to = &buffer;
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t left = 0; left < n; left += 2 * width) {
      const size_t mid = std::min(left + width, n);
      const size_t right = std::min(left + 2 * width, n);
      size_t i = left, j = mid, k = left;
      while (i < mid && j < right)
        (*to)[k++] =
            compare((*from)[i], (*from)[j]) > 0 ? std::move((*from)[j++]) : std::move((*from)[i++]);
      while (i < mid) (*to)[k++] = std::move((*from)[i++]);
      while (j < right) (*to)[k++] = std::move((*from)[j++]);
    }
    std::swap(from, to);
  }
  if (from != &items) items = std::move(*from);
}

}  // namespace SortFilter
