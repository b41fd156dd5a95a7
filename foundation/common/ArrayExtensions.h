// The multi-key sort of record lists: sort a vector in place by two to five keys, each
// ascending or descending.

#pragma once

// Multi-key in-place sort: Sort(array, selector1, descending1, selector2, descending2, ...)
// with 2 to 5 keys. Keys compare by their natural order (for reals a NaN orders before every
// number); the first non-zero comparison decides. Not stable.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace array_detail {

template <class K>
int CompareKeys(const K& a, const K& b) {
  if constexpr (std::is_floating_point_v<K>) {
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
  }
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

template <class T>
int CompareBy(const T&, const T&) {
  return 0;
}

template <class T, class Sel, class... Rest>
int CompareBy(const T& x, const T& y, Sel&& selector, bool descending, Rest&&... rest) {
  const auto kx = selector(x);
  const auto ky = selector(y);
  const int c = descending ? CompareKeys(ky, kx) : CompareKeys(kx, ky);
  if (c != 0 || sizeof...(Rest) == 0) return c;
  return CompareBy(x, y, std::forward<Rest>(rest)...);
}

}  // namespace array_detail

struct ArrayExtensions {
  template <class T, class... KeyPairs>
  requires(sizeof...(KeyPairs) >= 4 && sizeof...(KeyPairs) <= 10 &&
           sizeof...(KeyPairs) % 2 == 0) static void Sort(std::vector<T>& array,
                                                          KeyPairs&&... keys) {
    std::sort(array.begin(), array.end(),
              [&](const T& x, const T& y) { return array_detail::CompareBy(x, y, keys...) < 0; });
  }
};
