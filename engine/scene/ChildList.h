// The ordered children of a scene object, or the world's roots: read like a vector, and
// removing an entry shifts only the shorter side, so destroying siblings in order (or in
// reverse order) costs the same however many there are.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class SceneObject;

class ChildList {
 public:
  using value_type = SceneObject*;
  using const_iterator = SceneObject* const*;
  using iterator = const_iterator;

  const_iterator begin() const { return _items.data() + _head; }
  const_iterator end() const { return _items.data() + _items.size(); }
  size_t size() const { return _items.size() - _head; }
  bool empty() const { return _items.size() == _head; }
  SceneObject* operator[](size_t index) const { return _items[_head + index]; }
  SceneObject* front() const { return _items[_head]; }
  SceneObject* back() const { return _items.back(); }
  // A copy, for callers that keep a list of their own.
  operator std::vector<SceneObject*>() const { return {begin(), end()}; }

  // --- the scene tree's side ----------------------------------------------------------------
  void push_back(SceneObject* obj) { _items.push_back(obj); }
  // index is clamped to 0..size().
  void Insert(size_t index, SceneObject* obj);
  // Place of obj, searched from both ends at once; size() when absent.
  size_t IndexOf(const SceneObject* obj) const;
  // Removes obj if present.
  void Remove(const SceneObject* obj);
  void clear() {
    _items.clear();
    _head = 0;
  }

 private:
  std::vector<SceneObject*> _items;  // [0, _head) are free places left by front removals
  size_t _head = 0;
};

}  // namespace engine
