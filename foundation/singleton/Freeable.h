#pragma once

// A component the global reset can ask to clear its class's single-instance slot.
class Freeable {
 public:
  virtual void Free() = 0;

 protected:
  ~Freeable() = default;
};
