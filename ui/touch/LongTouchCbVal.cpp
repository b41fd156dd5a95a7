// Counting, easing and reporting of a held touch.
#include "ui/touch/LongTouchCbVal.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

void LongTouchCbVal::SetEaseType(EaseFuncCls::Type ease_type) {
  _easeType = ease_type;
  // A type with no curve leaves this null, and mainFunc then reports nothing.
  _easeFunc = EaseFuncCls::GetEaseFuncCls(ease_type);
}

void LongTouchCbVal::SetFirst() {
  _cnt = 0;
  _isStart = false;
  // Makes the component ready for a new hold; the next press starts the count.
  _isValid = true;
}

void LongTouchCbVal::mainFunc(bool isEnd) {
  if (!_isValid || !_isStart || !_easeFunc) return;
  // A hold length of 0 or less counts as reached at once.
  const float rate =
      _maxFrame > 0 ? static_cast<float>(_cnt) / static_cast<float>(_maxFrame) : 1.0f;
  // With 30 of 60 frames the rate is 0.5, which the cubic curve turns into 0.125. Past the full
  // length, values above 1 get through only with overcharge.
  float v = _easeFunc->func(rate, 0.0f, 1.0f);
  if (!_isOverCharge) v = std::min(v, 1.0f);
  if (_func) _func(v, isEnd);
}

void LongTouchCbVal::StopHold() {
  _step_on = false;
  _isStart = false;
}

void LongTouchCbVal::OnPointerDown(const engine::PointerEvent&) {
  _cnt = 0;
  _isStart = true;
  _step_on = true;
}

void LongTouchCbVal::OnPointerUp(const engine::PointerEvent&) {
  if (!_isValid) return;
  // The last report must come before StopHold, which clears the flag mainFunc checks. For the same
  // reason a hold that has already ended reports nothing more.
  mainFunc(true);
  StopHold();
}

void LongTouchCbVal::OnPointerExit(const engine::PointerEvent&) {
  mainFunc(true);
  StopHold();
}

void LongTouchCbVal::Start() {
  _step_on = false;
  _cnt = 0;
  _isStart = false;
  // A curve chosen through SetEaseType before the start is kept.
  if (!_easeFunc) _easeFunc = EaseFuncCls::GetEaseFuncCls(_easeType);
}

void LongTouchCbVal::Update() {
  if (!_step_on || !_isValid) return;
  ++_cnt;
  // Without overcharge the count stops at the hold length.
  if (!_isOverCharge) _cnt = std::min(_cnt, _maxFrame);
  mainFunc(false);
  if (IsEnd()) StopHold();
}

void LongTouchCbVal::ReadProperties(const engine::PropertyReader& reader) {
  _maxFrame = reader.GetInt("maxFrame", _maxFrame);
  const int type = reader.GetInt("easeType", static_cast<int>(_easeType));
  if (type < 1 || type > 3)
    reader.Error("easeType must be 1..3");
  else
    _easeType = static_cast<EaseFuncCls::Type>(type);
  _isOverCharge = reader.GetBool("overCharge", _isOverCharge);
}

PITCH_REGISTER_COMPONENT(LongTouchCbVal)
