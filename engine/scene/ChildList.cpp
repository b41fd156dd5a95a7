// Finding, inserting and removing entries of a child list.
#include "engine/scene/ChildList.h"

#include <algorithm>

namespace engine {

void ChildList::Insert(size_t index, SceneObject* obj) {
  index = std::min(index, size());
  if (index == 0 && _head > 0) {
    _items[--_head] = obj;
    return;
  }
  _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(_head + index), obj);
}

size_t ChildList::IndexOf(const SceneObject* obj) const {
  const size_t n = size();
  for (size_t lo = 0, hi = n; lo < hi; ++lo) {
    if ((*this)[lo] == obj) return lo;
    if ((*this)[--hi] == obj) return hi;
  }
  return n;
}

void ChildList::Remove(const SceneObject* obj) {
  const size_t index = IndexOf(obj);
  if (index == size()) return;
  const auto at = _items.begin() + static_cast<std::ptrdiff_t>(_head + index);
  if (index < size() / 2) {
    std::move_backward(_items.begin() + static_cast<std::ptrdiff_t>(_head), at, at + 1);
    ++_head;
  } else {
    _items.erase(at);
  }
  // Give the free front places back once they outnumber the entries (amortised O(1)).
  if (_head == _items.size())
    clear();
  else if (_head > _items.size() / 2) {
    _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_head));
    _head = 0;
  }
}

}  // namespace engine
