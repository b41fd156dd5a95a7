// The engine's per-frame tickers: callbacks of other facilities run once a frame by order.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame callbacks by order, then by the order they were added. A pass runs them in place:
// a ticker added during the pass waits for the next one, a ticker removed during the pass
// (itself included) does not run again. Adding and removing cost O(1) amortised, so facilities
// with one ticker per object (tween hosts) stay linear in their number.
class Tickers {
 public:
  int Add(int order, std::function<void()> tick);
  void Remove(int id);
  void Run();
  void Clear();
  size_t size() const { return _order_of.size(); }

 private:
  struct Entry {
    int id;
    int order;
    bool removed;
    std::function<void()> tick;
  };
  void MergeAdded();
  void Compact();

  std::vector<Entry> _entries;             // by order then id; never resized while a pass runs
  std::vector<Entry> _added;               // by id, all newer than _entries; merged before a pass
  std::unordered_map<int, int> _order_of;  // live id -> order
  size_t _removed = 0;                     // removed entries still held in _entries or _added
  int _next_id = 1;
  bool _running = false;
};

}  // namespace engine
