#pragma once

// A count chosen on a stepper (`PlusMinusBehaviour2`, template field "_plus_minus"): set up with
// a value and a range, it calls its owner back on every change. The dialogs that sell or give a
// number of items name their own counters after it.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/PlusMinusBehaviour2.h"

class PlusMinusCounter : public engine::Component, public PlusMinusBehaviour2::IEventCallback {
 public:
  // A range with min >= max holds the value where it is; `callback` runs once at once.
  void Init(int32_t value, int32_t min, int32_t max, std::function<void()> callback);
  int32_t GetConvert() const { return _plus_minus ? _plus_minus->Val() : 0; }
  bool IsConvert() const { return GetConvert() > 0; }
  void SetConvert(int32_t value);
  PlusMinusBehaviour2* Stepper() const { return _plus_minus.get(); }

  void OnSetValue(int, int) override { Changed(); }
  void OnChgValue(int, int, bool) override { Changed(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Changed() {
    if (_callback) _callback();
  }

  engine::ObjRef<PlusMinusBehaviour2> _plus_minus;
  std::function<void()> _callback;
  bool _listening = false;
};
