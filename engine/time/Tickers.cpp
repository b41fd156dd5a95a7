// Adding, removing and running the per-frame tickers without searching the list per ticker.
#include "engine/time/Tickers.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "engine/io/Log.h"

namespace engine {
namespace {

template <class Entry>
bool Before(const Entry& a, const Entry& b) {
  return a.order != b.order ? a.order < b.order : a.id < b.id;
}

}  // namespace

int Tickers::Add(int order, std::function<void()> tick) {
  const int id = _next_id++;
  _added.push_back(Entry{id, order, false, std::move(tick)});
  _order_of.emplace(id, order);
  return id;
}

void Tickers::Remove(int id) {
  auto known = _order_of.find(id);
  if (known == _order_of.end()) return;
  const Entry key{id, known->second, false, {}};
  _order_of.erase(known);
  const bool added = !_added.empty() && id >= _added.front().id;
  auto& list = added ? _added : _entries;
  auto it = added ? std::lower_bound(list.begin(), list.end(), key,
                                     [](const Entry& a, const Entry& b) { return a.id < b.id; })
                  : std::lower_bound(list.begin(), list.end(), key, Before<Entry>);
  if (it == list.end() || it->id != id) {
    LogError("Tickers: ticker " + std::to_string(id) + " is known but not held");
    return;
  }
  // Marked only: it may be the one running now, and the pass must not see the list move.
  it->removed = true;
  ++_removed;
  if (!_running && _removed * 2 > _entries.size() + _added.size()) Compact();
}

void Tickers::MergeAdded() {
  if (_added.empty()) return;
  // Ids grow, so within one order the added ones follow the held ones.
  std::stable_sort(_added.begin(), _added.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  const auto middle = static_cast<std::ptrdiff_t>(_entries.size());
  _entries.insert(_entries.end(), std::make_move_iterator(_added.begin()),
                  std::make_move_iterator(_added.end()));
  _added.clear();
  std::inplace_merge(_entries.begin(), _entries.begin() + middle, _entries.end(), Before<Entry>);
}

void Tickers::Compact() {
  std::erase_if(_entries, [](const Entry& e) { return e.removed; });
  std::erase_if(_added, [](const Entry& e) { return e.removed; });
  _removed = 0;
}

void Tickers::Run() {
  if (_running) {
    LogError("Tickers: a pass was started from inside a ticker");
    return;
  }
  MergeAdded();
  _running = true;
  for (Entry& entry : _entries) {
    if (entry.removed) continue;
    try {
      entry.tick();
    } catch (const std::exception& e) {
      LogError(std::string("Engine: ticker threw: ") + e.what());
    }
  }
  _running = false;
  if (_removed > 0) Compact();
}

void Tickers::Clear() {
  _order_of.clear();
  if (_running) {
    for (Entry& e : _entries) e.removed = true;
    _added.clear();
    _removed = _entries.size();  // compacted once the pass is over
    return;
  }
  _entries.clear();
  _added.clear();
  _removed = 0;
}

}  // namespace engine
