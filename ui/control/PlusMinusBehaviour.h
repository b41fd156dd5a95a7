// The + / - stepper over two touch buttons and a value label, its budget-sharing variant and
// the listener that mirrors the value into a second label.
#pragma once

// SetVal clamps to [min, max], shows the value, makes + invalid at the maximum and - at the
// minimum, and tells every listener (also when the value did not change). The variant
// PlusMinusBehaviourShere may draw on a budget shared by several steppers: the part of a
// raise the budget cannot take is given back.
//
// Template properties: "plusBtn", "minusBtn", "valueText" (child paths), "val", "addValSize",
// "minVal", "maxVal".

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/Delegate.h"

class ButtonAction;
class TextUnitBase;

class PlusMinusBehaviour : public engine::Component {
 public:
  class IEventCallback {
   public:
    virtual ~IEventCallback() = default;
    virtual void OnChgValue(int before, int after) = 0;
  };

  int AddValSize() const { return _addValSize; }
  void SetAddValSize(int v) { _addValSize = v; }
  int MinVal() const { return _minVal; }
  void SetMinVal(int v) { _minVal = v; }
  int MaxVal() const { return _maxVal; }
  void SetMaxVal(int v) { _maxVal = v; }
  int Val() const { return _val; }

  virtual void SetVal(int val);
  virtual void onChgValueUpdate();
  virtual void onChgValueUpdateSub() {}
  // The same listener may be added twice; it must outlive the stepper or be removed.
  void AddCallbackInterface(IEventCallback* cb) { _cbList.push_back(cb); }
  void RemoveAllCallbackInterface() { _cbList.clear(); }
  void fncButtonOff();

  ButtonAction* plusBtn() const { return _plusBtn.get(); }
  ButtonAction* minusBtn() const { return _minusBtn.get(); }
  void SetButtons(ButtonAction* plus, ButtonAction* minus);
  void SetValueText(TextUnitBase* text);

  void Awake() override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 protected:
  // The text and the two buttons' invalid flags.
  void ShowValue();
  void Notify(int before);
  // The number last shown in the value text.
  int ShownValue() const { return _shown_val; }

  int _val = 0;
  int _addValSize = 1;
  int _minVal = 0;
  int _maxVal = 100;

 private:
  engine::ObjRef<ButtonAction> _plusBtn;
  engine::ObjRef<ButtonAction> _minusBtn;
  engine::ObjRef<TextUnitBase> _valueText;
  std::vector<IEventCallback*> _cbList;
  int _shown_val = 0;
  std::string _plus_path, _minus_path, _text_path;
};

class PlusMinusBehaviourShere;

// A budget several steppers draw on.
class PlusMinusBehaviorShereData {
 public:
  using DelegateFunc = Delegate<>;
  PlusMinusBehaviorShereData(int total_val, int max) : _total_val(total_val), _max(max) {}

  // Adds to the budget used; returns the part beyond the budget (0 when it fits).
  int AddAndReturnOverVal(int add);
  void SetInvalid(bool is_invalid);
  bool IsMax() const { return _total_val >= _max; }
  void AddPlusMinusBehaviour(PlusMinusBehaviourShere* add);
  void SetMaxCallBack(DelegateFunc func) { _max_call_back = std::move(func); }
  void SetNotMaxCallBack(DelegateFunc func) { _not_max_call_back = std::move(func); }
  int total() const { return _total_val; }
  int max() const { return _max; }

 private:
  int _total_val;
  int _max;
  bool _is_max = false;
  DelegateFunc _max_call_back;
  DelegateFunc _not_max_call_back;
  std::vector<engine::ObjRef<PlusMinusBehaviourShere>> _list;
};

class PlusMinusBehaviourShere : public PlusMinusBehaviour {
 public:
  void SetShereData(PlusMinusBehaviorShereData* shere_data) { _shere_data = shere_data; }
  void SetPlusInvalid(bool isEnable);
  bool IsInvalid() const { return _val < _maxVal; }

  void SetVal(int val) override;
  void onChgValueUpdate() override;

 private:
  PlusMinusBehaviorShereData* _shere_data = nullptr;  // owned by the screen
};

// Shows the stepper's new value in a second label. Template properties: "beforeText",
// "afterText" (child paths).
class PlusMinusTwinTextBehaviour : public engine::Component,
                                   public PlusMinusBehaviour::IEventCallback {
 public:
  void OnChgValue(int before, int after) override;
  void SetTexts(TextUnitBase* before, TextUnitBase* after);

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnitBase> _BeforText;
  engine::ObjRef<TextUnitBase> _AfterText;
  std::string _before_path, _after_path;
};
