#pragma once

// A stable merge sort driven by a three-way comparison (positive: the second goes first).
// It makes a bounded number of comparisons and keeps every element whatever the comparison
// answers, so an inconsistent comparison can only scramble the order, never lose objects or
// loop, as std::sort may with a comparison that is not a strict weak order.
// It merges as a bottom-up merge sort does, run widths doubling from 1, but block by block:
// the merges within a block that fits a core's cache are all done before the next block is
// touched, so a long list streams through memory for its last few widths only. The merges,
// and so the order, are the same as a pass over the whole list per width would give.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace SortFilter {

namespace detail {

// Merges runs of `width` in [begin, end) of `from` into `to`, pairwise.
template <class T, class Compare>
void MergeRuns(std::vector<T>& from, std::vector<T>& to, size_t begin, size_t end, size_t width,
               Compare& compare) {
  for (size_t left = begin; left < end; left += 2 * width) {
    const size_t mid = std::min(left + width, end);
    const size_t right = std::min(left + 2 * width, end);
    size_t i = left, j = mid, k = left;
    while (i < mid && j < right)
      to[k++] = compare(from[i], from[j]) > 0 ? std::move(from[j++]) : std::move(from[i++]);
    while (i < mid) to[k++] = std::move(from[i++]);
    while (j < right) to[k++] = std::move(from[j++]);
  }
}

}  // namespace detail

template <class T, class Compare>
void StableMergeSort(std::vector<T>& items, Compare compare) {
  const size_t n = items.size();
  if (n < 2) return;
  // The widest run (a power of two) whose two buffers stay within about 256 KiB.
  constexpr size_t kCacheBytes = size_t{128} << 10;
  size_t block = 2;
  while (block * 2 * sizeof(T) <= kCacheBytes) block *= 2;
  std::vector<T> buffer(n);
  std::vector<T>* from = &items;
  std::vector<T>* to = &buffer;
  // Widths 1 .. block/2 inside each block: every block makes the same number of passes, so
  // each ends in the same buffer.
  size_t width = 1;
  size_t passes = 0;
  for (size_t w = 1; w < block && w < n; w *= 2) ++passes;
  for (size_t begin = 0; begin < n; begin += block) {
    const size_t end = std::min(begin + block, n);
    std::vector<T>* block_from = from;
    std::vector<T>* block_to = to;
    for (size_t w = 1, pass = 0; pass < passes; w *= 2, ++pass) {
      detail::MergeRuns(*block_from, *block_to, begin, end, w, compare);
      std::swap(block_from, block_to);
    }
  }
  for (size_t pass = 0; pass < passes; ++pass) {
    std::swap(from, to);
    width *= 2;
  }
  for (; width < n; width *= 2) {
    detail::MergeRuns(*from, *to, 0, n, width, compare);
    std::swap(from, to);
  }
  if (from != &items) items = std::move(*from);
}

}  // namespace SortFilter
