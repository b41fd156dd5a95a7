// CompactList: a list field of one word, for rows kept by the thousand (master tables) whose
// lists are mostly empty, where a std::vector's three words, empty or not, outweigh the items.

#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Null for the empty list; otherwise one heap vector holding exactly its items. Read it as a
// `const std::vector<T>&` (implicit; `vector()`), so code taking vectors takes it unchanged.
// Copies are deep; a moved-from list is empty.
template <class T>
class CompactList {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  CompactList() noexcept = default;
  explicit CompactList(std::vector<T> items) { *this = std::move(items); }
  CompactList(const CompactList& other) { *this = other.vector(); }
  CompactList(CompactList&&) noexcept = default;
  ~CompactList() = default;

  CompactList& operator=(const CompactList& other) {
    if (this != &other) *this = other.vector();
    return *this;
  }
  CompactList& operator=(CompactList&&) noexcept = default;
  CompactList& operator=(std::vector<T> items) {
    if (items.empty()) {
      _items.reset();
      return *this;
    }
    items.shrink_to_fit();
    if (_items) {
      *_items = std::move(items);
    } else {
      _items = std::make_unique<std::vector<T>>(std::move(items));
    }
    return *this;
  }

  operator const std::vector<T>&() const noexcept { return vector(); }  // NOLINT: as a vector
  const std::vector<T>& vector() const noexcept { return _items ? *_items : Empty(); }

  bool empty() const noexcept { return !_items; }
  std::size_t size() const noexcept { return _items ? _items->size() : 0; }
  const T& operator[](std::size_t i) const { return (*_items)[i]; }
  const_iterator begin() const noexcept { return vector().begin(); }
  const_iterator end() const noexcept { return vector().end(); }
  void clear() noexcept { _items.reset(); }

  friend bool operator==(const CompactList& a, const CompactList& b) {
    return a.vector() == b.vector();
  }

 private:
  static const std::vector<T>& Empty() noexcept {
    static const std::vector<T> empty;
    return empty;
  }

  std::unique_ptr<std::vector<T>> _items;
};
