// The accelerating stepper and its held buttons.
#include "ui/control/PlusMinusBehaviour2.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"

// --- the button ---

void PlusMinusBh2Btn::SetValid(bool isValid) {
  // The two looks are always opposites, and _invalid_flg has the reverse sense of isValid. Each
  // part is tested on its own, so a missing one does not hold back the rest.
  if (engine::SceneObject* o = _active.get()) o->SetActive(isValid);
  if (engine::SceneObject* o = _inactive.get()) o->SetActive(!isValid);
  if (LongTouchCbVal* l = _longTouchCb.get()) l->SetValid(isValid);
  if (ButtonAction* b = _btn.get()) b->_invalid_flg = !isValid;
}

// The function is dropped when no long touch is held. Awake looks that component up, so a call
// made before Awake has no effect.
void PlusMinusBh2Btn::SetTouchCallBack(LongTouchCbVal::CallbackValueFunc func) {
  if (LongTouchCbVal* l = _longTouchCb.get()) l->SetCallbackFunc(std::move(func));
}
void PlusMinusBh2Btn::SetTouchEndCallBack(LongTouchCbVal::EndCheackFunc func) {
  if (LongTouchCbVal* l = _longTouchCb.get()) l->SetEndCheckFunc(std::move(func));
}
void PlusMinusBh2Btn::SetMaxFrame(int a_max_frame) {
  if (LongTouchCbVal* l = _longTouchCb.get()) l->SetMaxFrame(a_max_frame);
}
int PlusMinusBh2Btn::GetMaxFrame() const {
  const LongTouchCbVal* l = _longTouchCb.get();
  return l ? l->maxFrame() : 0;
}
void PlusMinusBh2Btn::SetEaseType(EaseFuncCls::Type ease_type) {
  if (LongTouchCbVal* l = _longTouchCb.get()) l->SetEaseType(ease_type);
}

void PlusMinusBh2Btn::Awake() {
  _longTouchCb = gameObject()->GetComponent<LongTouchCbVal>();
  _btn = gameObject()->GetComponent<ButtonAction>();
  ChildRef::Resolve(_active, gameObject(), _active_path);
  ChildRef::Resolve(_inactive, gameObject(), _inactive_path);
}

void PlusMinusBh2Btn::ReadProperties(const engine::PropertyReader& reader) {
  _active_path = reader.GetString("active", "");
  _inactive_path = reader.GetString("inactive", "");
}

// --- the stepper ---

void PlusMinusBehaviour2::SetButtons(PlusMinusBh2Btn* plus, PlusMinusBh2Btn* minus) {
  _plus = plus;
  _minus = minus;
}

// The value is stored as given, without clamping: 120 in a range of 0 to 100 is shown as 120, with
// plus disabled and minus enabled.
void PlusMinusBehaviour2::SetVal(int val) {
  const int before = _val;
  _val = val;
  UpdateVal(val);
  for (size_t i = 0; i < _cbList.size(); ++i) _cbList[i]->OnSetValue(before, _val);
}

// Draws a value without storing it, so a hold can show a pending total. The hook's second argument
// is the distance from the committed value: with _val 5 and 8 shown it gets (8, 3), and after a
// commit it gets 0.
void PlusMinusBehaviour2::UpdateVal(int val) {
  if (TextUnitBase* text = _valueText.get()) text->SetText(std::to_string(val), 0, 0);
  if (PlusMinusBh2Btn* plus = _plus.get()) plus->SetValid(val < _maxVal);
  if (PlusMinusBh2Btn* minus = _minus.get()) minus->SetValid(val > _minVal);
  onChgValueUpdateSub(val, val - _val);
}

// Maps the long-press value to a number of steps. For a range of 100 and v = 0.5, the offset form
// gives trunc(49.5) + 1 = 50 and the plain form 50. At v = 0 they differ: the offset form already
// gives 1, so the shortest press moves the value, while the plain form gives 0.
int PlusMinusBehaviour2::ChargeFor(float v) const {
  const int range = _maxVal - _minVal;
  if (_isUseOffset1) return static_cast<int>(std::trunc(static_cast<float>(range - 1) * v)) + 1;
  return static_cast<int>(std::trunc(static_cast<float>(range) * v));
}

void PlusMinusBehaviour2::plusCallback(float val, bool isEnd) {
  onTouchCallback(ChargeFor(val), isEnd);
}

void PlusMinusBehaviour2::minusCallback(float val, bool isEnd) {
  onTouchCallback(-ChargeFor(val), isEnd);
}

// The charge counts from the committed value and replaces the previous charge; it is not added to
// it. Strictly inside the range it stays pending until isEnd. Reaching or passing a limit commits
// at once: _val 95 with charge 7 gives 102, which becomes 100 when the maximum is 100.
void PlusMinusBehaviour2::onTouchCallback(int charge, bool isEnd) {
  int shown = _val + charge;
  if (_minVal < shown && shown < _maxVal) {
    _charge = charge;
    if (isEnd) {
      _val = shown;
      _charge = 0;
    }
  } else {
    // Committed at the limit it reached: the hold ends here.
    shown = shown >= _maxVal ? _maxVal : _minVal;
    _val = shown;
    _charge = 0;
    isEnd = true;
  }
  // Runs after _val is settled, because UpdateVal measures the pending part against it.
  UpdateVal(shown);
  // During a hold the listeners get the committed value and the shown one; after a commit the two
  // are equal.
  for (size_t i = 0; i < _cbList.size(); ++i) _cbList[i]->OnChgValue(_val, shown, isEnd);
}

// Ten frames per step, capped at 100: a range of 5 gives 50, and 10 or more gives 100. An empty or
// reversed range leaves the buttons' setting alone.
void PlusMinusBehaviour2::CalcMaxFrame() {
  const int range = _maxVal - _minVal;
  if (range > 0) SetMaxFrame(std::min(10 * range, 100));
}

void PlusMinusBehaviour2::SetMaxFrame(int a_max_frame) {
  if (PlusMinusBh2Btn* plus = _plus.get()) plus->SetMaxFrame(a_max_frame);
  if (PlusMinusBh2Btn* minus = _minus.get()) minus->SetMaxFrame(a_max_frame);
}
int PlusMinusBehaviour2::GetMaxFrame_Plus() const {
  const PlusMinusBh2Btn* plus = _plus.get();
  return plus ? plus->GetMaxFrame() : 0;
}
int PlusMinusBehaviour2::GetMaxFrame_Minus() const {
  const PlusMinusBh2Btn* minus = _minus.get();
  return minus ? minus->GetMaxFrame() : 0;
}
void PlusMinusBehaviour2::SetEaseType(EaseFuncCls::Type ease_type) {
  if (PlusMinusBh2Btn* plus = _plus.get()) plus->SetEaseType(ease_type);
  if (PlusMinusBh2Btn* minus = _minus.get()) minus->SetEaseType(ease_type);
}

// Lasts until the next UpdateVal, which sets both buttons by the range again.
void PlusMinusBehaviour2::SetInvalid(bool /*isEnable*/) {
  if (PlusMinusBh2Btn* plus = _plus.get()) plus->SetValid(false);
  if (PlusMinusBh2Btn* minus = _minus.get()) minus->SetValid(false);
}

void PlusMinusBehaviour2::Awake() {
  ChildRef::Resolve(_plus, gameObject(), _plus_path);
  ChildRef::Resolve(_minus, gameObject(), _minus_path);
  ChildRef::Resolve(_valueText, gameObject(), _text_path);
}

void PlusMinusBehaviour2::Wire(PlusMinusBh2Btn* btn,
                               void (PlusMinusBehaviour2::*on_value)(float, bool),
                               bool (PlusMinusBehaviour2::*is_end)() const) {
  if (!btn) return;
  // The functions are kept by the button, so they hold a reference that is checked on each call
  // instead of a bare this.
  engine::ObjRef<PlusMinusBehaviour2> self(this);
  btn->SetTouchCallBack([self, on_value](float v, bool end) {
    if (PlusMinusBehaviour2* s = self.get()) (s->*on_value)(v, end);
  });
  btn->SetTouchEndCallBack([self, is_end] {
    const PlusMinusBehaviour2* s = self.get();
    // A stepper that is gone answers true, which ends the hold.
    return !s || (s->*is_end)();
  });
}

// The only place where buttons are wired, so SetButtons has to come before it for its buttons to
// report here. The closing SetVal brings the text and both buttons in line with the initial value.
void PlusMinusBehaviour2::Start() {
  Wire(_plus.get(), &PlusMinusBehaviour2::plusCallback, &PlusMinusBehaviour2::plusEndCallBack);
  Wire(_minus.get(), &PlusMinusBehaviour2::minusCallback, &PlusMinusBehaviour2::minusEndCallBack);
  SetVal(_val);
}

void PlusMinusBehaviour2::ReadProperties(const engine::PropertyReader& reader) {
  _plus_path = reader.GetString("plus", "");
  _minus_path = reader.GetString("minus", "");
  _text_path = reader.GetString("valueText", "");
  _isUseOffset1 = reader.GetBool("useOffset1", _isUseOffset1);
  _val = reader.GetInt("val", _val);
  _minVal = reader.GetInt("minVal", _minVal);
  _maxVal = reader.GetInt("maxVal", _maxVal);
}

PITCH_REGISTER_COMPONENT(PlusMinusBh2Btn)
PITCH_REGISTER_COMPONENT(PlusMinusBehaviour2)
