/*
 * Connects a stepper to one owner callback, passing the range and value down and the stepper's
 * reports back up.
 */
#include "ui/control/PlusMinusCounter.h"

#include "engine/scene/ComponentRegistry.h"

void PlusMinusCounter::Init(int32_t value, int32_t min, int32_t max,
                            std::function<void()> callback) {
  _callback = std::move(callback);
  if (_plus_minus) {
    // The range goes first because SetVal enables the buttons by it.
    _plus_minus->SetMinVal(min);
    _plus_minus->SetMaxVal(max);
    // The stepper's list accepts duplicates, so registering again would double each report.
    if (!_listening) _plus_minus->AddCallbackInterface(this);
    _listening = true;
    _plus_minus->SetVal(value);
    _plus_minus->CalcMaxFrame();
    if (min >= max) _plus_minus->SetVal(value);
  }
  Changed();
}

void PlusMinusCounter::SetConvert(int32_t value) {
  if (_plus_minus) _plus_minus->SetVal(value);
}

void PlusMinusCounter::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_plus_minus", _plus_minus);
}
