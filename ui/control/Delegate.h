// Callbacks with an identity, so a list can refuse a second copy of the same callback.
#pragma once

// A callback that may carry an identity (the object it belongs to and a method name). Two
// delegates with the same identity are the same callback; one made from a bare function has
// none and equals nothing, so lists always take it.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

template <class... Args>
struct Delegate {
  Delegate() = default;
  template <class F>
  requires std::is_invocable_v<F&, Args...> &&
      (!std::is_same_v<std::decay_t<F>, Delegate>)Delegate(F&& f)
      : fn(std::forward<F>(f)) {}  // NOLINT: implicit, as a bare callback
  Delegate(const void* a_target, std::string a_method, std::function<void(Args...)> f)
      : target(a_target), method(std::move(a_method)), fn(std::move(f)) {}

  explicit operator bool() const { return static_cast<bool>(fn); }
  void operator()(Args... args) const {
    if (fn) fn(args...);
  }
  bool SameAs(const Delegate& other) const {
    return target != nullptr && target == other.target && method == other.method;
  }

  const void* target = nullptr;
  std::string method;
  std::function<void(Args...)> fn;
};

// Appends unless the same callback is listed already.
template <class D>
void AddUnique(std::vector<D>& list, D delegate) {
  for (const D& d : list)
    if (d.SameAs(delegate)) return;
  list.push_back(std::move(delegate));
}

// Runs every callback by index, reading the length again at each step: a callback that empties
// the list ends the walk, one that adds a callback has it run in the same walk.
template <class D, class... Args>
void RunEach(const std::vector<D>& list, Args&&... args) {
  for (size_t i = 0; i < list.size(); ++i) {
    const D d = list[i];
    d(args...);
  }
}
