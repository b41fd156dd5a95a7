// Freeable, what the global reset asks of a singleton component: let go of its instance.

#pragma once

// A component the global reset can ask to clear its class's single-instance slot.
class Freeable {
 public:
  virtual void Free() = 0;

 protected:
  ~Freeable() = default;
};
