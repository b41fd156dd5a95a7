// Singleton<T>, the base for process-wide plain-class single instances, and the list the
// global reset drops them from.

#pragma once

// Process-wide single instances of plain classes, dropped all at once by the global reset so
// the system can restart from the title without restarting the process.

#include <cstddef>
#include <memory>

// What the reset asks of every registered instance: clear its class's slot.
class SingletonBase {
 public:
  virtual ~SingletonBase() = default;
  virtual void Free() = 0;
};

// The plain singletons created since the last reset, in order of creation.
class SingletonDestroyer {
 public:
  static void Add(std::shared_ptr<SingletonBase> instance);
  // Runs Free on each listed instance in list order, then empties the list.
  static void RemoveAllInheritancedClass();
  static std::size_t Count();
};

// T needs a public parameterless constructor. GetInstance hands out shared ownership, so a
// holder that keeps the instance across a reset keeps using the old object safely.
template <class T>
class Singleton : public SingletonBase {
 public:
  static std::shared_ptr<T> GetInstance() {
    if (!_instance) {
      _instance = std::make_shared<T>();
      SingletonDestroyer::Add(_instance);
    }
    return _instance;
  }
  static bool IsCreated() { return _instance != nullptr; }
  void Free() override { FreeInstance(); }
  // Clears the slot only; the old object is not otherwise touched.
  static void FreeInstance() { _instance.reset(); }

 private:
  static inline std::shared_ptr<T> _instance;
};
