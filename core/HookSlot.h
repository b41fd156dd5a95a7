#pragma once

// The one installed implementation of a hook class that a higher library provides; the hook
// class's own base implementation stands in until one is installed.
//   class DisplayHooks : public HookSlot<DisplayHooks> { virtual ... };

#include <memory>

namespace GameLib {

template <class T>
class HookSlot {
 public:
  static T& Get() { return *Slot(); }
  // For a routine that uses the hooks across frames: an Install meanwhile must not free them.
  static std::shared_ptr<T> Share() { return Slot(); }
  // Null restores the stand-in.
  static void Install(std::shared_ptr<T> hooks) {
    Slot() = hooks ? std::move(hooks) : std::make_shared<T>();
  }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot = std::make_shared<T>();
    return slot;
  }
};

}  // namespace GameLib
