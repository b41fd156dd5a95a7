// The framework's own single-instance template, created on request and never touched by
// the global reset.

#pragma once

// The framework's minimal single-instance base; outside the global reset.

#include <memory>

namespace Kestrel {

template <class T>
class Singleton {
 public:
  // Never creates one.
  static std::shared_ptr<T> Instance() { return _instance; }
  static std::shared_ptr<T> CreateInstance() {
    if (!_instance) _instance = std::make_shared<T>();
    return _instance;
  }
  static void DestroyInstance() { _instance.reset(); }

 private:
  static inline std::shared_ptr<T> _instance;
};

}  // namespace Kestrel
