// Whether a component is of a kind (a type or a type derived from it), answered once per
// concrete type: a dynamic_cast that fails walks the class tree comparing type names, and the
// frame asks it of every component for cameras, GUI behaviours and drawables.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The answers of one kind by concrete type: an open-addressed table looked up by the type's
// address, so an answer costs a shift and a load or two.
class KindAnswers {
 public:
  template <class T>
  bool Of(const Component& c) {
    const std::type_info* type = &typeid(c);
    for (std::size_t i = Slot(type);; i = (i + 1) & (_slots.size() - 1)) {
      if (_slots[i].type == type) return _slots[i].is;
      if (!_slots[i].type) break;
    }
    const bool is = dynamic_cast<const T*>(&c) != nullptr;
    Add(type, is);
    return is;
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    bool is = false;
  };

  std::size_t Slot(const std::type_info* type) const {
    return (reinterpret_cast<std::uintptr_t>(type) >> 4) & (_slots.size() - 1);
  }
  void Add(const std::type_info* type, bool is) {
    if (2 * (_count + 1) > _slots.size()) {  // at most half full, so a probe ends soon
      std::vector<Entry> old(_slots.size() * 2);
      old.swap(_slots);
      for (const Entry& e : old)
        if (e.type) Place(e);
    }
    Place(Entry{type, is});
    ++_count;
  }
  void Place(const Entry& e) {
    std::size_t i = Slot(e.type);
    while (_slots[i].type) i = (i + 1) & (_slots.size() - 1);
    _slots[i] = e;
  }

  std::vector<Entry> _slots = std::vector<Entry>(64);
  std::size_t _count = 0;
};

template <class T>
bool IsKindOf(const Component& c) {
  // Per thread: engines on other threads (tests) ask without a lock.
  thread_local KindAnswers answers;
  return answers.Of<T>(c);
}

}  // namespace engine
