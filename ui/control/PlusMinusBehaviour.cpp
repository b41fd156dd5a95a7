// The fixed-step steppers and their shared budget.
#include "ui/control/PlusMinusBehaviour.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"

// Steps a number with two buttons, keeps it in range and shows it, optionally against a budget
// shared with other steppers. A press runs the callback installed in Start, which calls SetVal;
// that clamps, refreshes label and button flags, then tells the listeners. The shared variant
// first books the difference with the budget. Set the buttons before Start, since SetButtons only
// stores them and installs no callbacks.
void PlusMinusBehaviour::SetButtons(ButtonAction* plus, ButtonAction* minus) {
  _plusBtn = plus;
  _minusBtn = minus;
}

void PlusMinusBehaviour::SetValueText(TextUnitBase* text) {
  _valueText = text;
}

void PlusMinusBehaviour::SetVal(int val) {
  const int before = _val;
  // The inner max keeps std::clamp defined when the maximum lies below the minimum: with minimum 5
  // and maximum 3 the value becomes 5.
  _val = std::clamp(val, _minVal, std::max(_minVal, _maxVal));
  onChgValueUpdate();
  Notify(before);
}

void PlusMinusBehaviour::ShowValue() {
  if (TextUnitBase* text = _valueText.get()) text->SetText(std::to_string(_val), 0, 0);
  _shown_val = _val;
  if (ButtonAction* plus = _plusBtn.get()) plus->_invalid_flg = _val >= _maxVal;
  if (ButtonAction* minus = _minusBtn.get()) minus->_invalid_flg = _minVal >= _val;
}

void PlusMinusBehaviour::onChgValueUpdate() {
  ShowValue();
  onChgValueUpdateSub();
}

void PlusMinusBehaviour::Notify(int before) {
  // Walks by index, since a listener may add to or clear the list meanwhile.
  for (size_t i = 0; i < _cbList.size(); ++i) _cbList[i]->OnChgValue(before, _val);
}

void PlusMinusBehaviour::fncButtonOff() {
  if (ButtonAction* plus = _plusBtn.get()) plus->_invalid_flg = true;
  if (ButtonAction* minus = _minusBtn.get()) minus->_invalid_flg = true;
}

void PlusMinusBehaviour::Awake() {
  ChildRef::Resolve(_plusBtn, gameObject(), _plus_path);
  ChildRef::Resolve(_minusBtn, gameObject(), _minus_path);
  ChildRef::Resolve(_valueText, gameObject(), _text_path);
}

void PlusMinusBehaviour::Start() {
  engine::ObjRef<PlusMinusBehaviour> self(this);
  if (ButtonAction* minus = _minusBtn.get())
    minus->SetActionFunction([self] {
      if (PlusMinusBehaviour* s = self.get()) s->SetVal(s->_val - s->_addValSize);
    });
  if (ButtonAction* plus = _plusBtn.get())
    plus->SetActionFunction([self] {
      if (PlusMinusBehaviour* s = self.get()) s->SetVal(s->_val + s->_addValSize);
    });
  // Does not go through SetVal: the value read from the template is shown without clamping and
  // without telling listeners.
  onChgValueUpdate();
}

void PlusMinusBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  _plus_path = reader.GetString("plusBtn", "");
  _minus_path = reader.GetString("minusBtn", "");
  _text_path = reader.GetString("valueText", "");
  _val = reader.GetInt("val", _val);
  _addValSize = reader.GetInt("addValSize", _addValSize);
  _minVal = reader.GetInt("minVal", _minVal);
  _maxVal = reader.GetInt("maxVal", _maxVal);
}

// --- shared budget ---

int PlusMinusBehaviorShereData::AddAndReturnOverVal(int add) {
  // With 8 of 10 used, adding 5 gives 13: the total is cut to 10 and 3 is returned. Landing
  // exactly on 10 returns 0 but already counts as full. The callbacks run only when _is_max flips.
  _total_val += add;
  if (_total_val < _max) {
    if (_is_max) {
      _is_max = false;
      if (_not_max_call_back) _not_max_call_back();
    }
    return 0;
  }
  const int over = _total_val - _max;
  _total_val = _max;
  if (!_is_max) {
    _is_max = true;
    if (_max_call_back) _max_call_back();
  }
  return over;
}

// `is_invalid` true means that the budget has room: plus buttons of steppers below their own
// maximum become usable. With false, every listed plus button is blocked.
void PlusMinusBehaviorShereData::SetInvalid(bool is_invalid) {
  for (const auto& ref : _list)
    if (PlusMinusBehaviourShere* s = ref.get()) s->SetPlusInvalid(is_invalid && s->IsInvalid());
}

void PlusMinusBehaviorShereData::AddPlusMinusBehaviour(PlusMinusBehaviourShere* add) {
  if (!add) return;
  add->SetShereData(this);
  _list.emplace_back(add);
}

void PlusMinusBehaviourShere::SetPlusInvalid(bool isEnable) {
  if (ButtonAction* plus = plusBtn()) plus->_invalid_flg = !(isEnable && ShownValue() < _maxVal);
}

void PlusMinusBehaviourShere::SetVal(int val) {
  const int before = _val;
  int a = std::clamp(val, _minVal, std::max(_minVal, _maxVal));
  // Books only the change and takes off what did not fit: going from 3 to 7 with 8 of 10 used,
  // adding 4 returns 2 and the value ends at 5.
  if (_shere_data && a != before) a -= _shere_data->AddAndReturnOverVal(a - before);
  _val = a;
  onChgValueUpdate();
  Notify(before);
}

void PlusMinusBehaviourShere::onChgValueUpdate() {
  ShowValue();
  // Must follow ShowValue: it relies on the number just shown and overrides the plus flag set
  // there from the range alone.
  if (_shere_data) _shere_data->SetInvalid(_shere_data->total() < _shere_data->max());
}

// --- the second label ---

void PlusMinusTwinTextBehaviour::SetTexts(TextUnitBase* before, TextUnitBase* after) {
  _BeforText = before;
  _AfterText = after;
}

// Writes the after label alone; the before label keeps its text.
void PlusMinusTwinTextBehaviour::OnChgValue(int /*before*/, int after) {
  if (TextUnitBase* text = _AfterText.get()) text->SetText(std::to_string(after), 0, 0);
}

void PlusMinusTwinTextBehaviour::Awake() {
  ChildRef::Resolve(_BeforText, gameObject(), _before_path);
  ChildRef::Resolve(_AfterText, gameObject(), _after_path);
}

void PlusMinusTwinTextBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  _before_path = reader.GetString("beforeText", "");
  _after_path = reader.GetString("afterText", "");
}

PITCH_REGISTER_COMPONENT(PlusMinusBehaviour)
PITCH_REGISTER_COMPONENT(PlusMinusBehaviourShere)
PITCH_REGISTER_COMPONENT(PlusMinusTwinTextBehaviour)
