// The accelerating stepper: each held button turns its long-press value into a pending
// change, shown live and committed on the release or at a limit.
#pragma once

// Template properties of PlusMinusBehaviour2: "plus", "minus", "valueText" (child paths),
// "useOffset1", "val", "minVal", "maxVal". Of PlusMinusBh2Btn: "active", "inactive" (child
// paths); its LongTouchCbVal and ButtonAction are on its own object.

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/touch/EaseFuncCls.h"
#include "ui/touch/LongTouchCbVal.h"

class ButtonAction;

class PlusMinusBh2Btn : public engine::Component {
 public:
  void SetValid(bool isValid);
  void SetTouchCallBack(LongTouchCbVal::CallbackValueFunc func);
  void SetTouchEndCallBack(LongTouchCbVal::EndCheackFunc func);
  void SetMaxFrame(int a_max_frame);
  int GetMaxFrame() const;
  void SetEaseType(EaseFuncCls::Type ease_type);
  LongTouchCbVal* longTouch() const { return _longTouchCb.get(); }
  ButtonAction* button() const { return _btn.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<LongTouchCbVal> _longTouchCb;
  engine::ObjRef<ButtonAction> _btn;
  engine::ObjRef<engine::SceneObject> _active;
  engine::ObjRef<engine::SceneObject> _inactive;
  std::string _active_path, _inactive_path;
};

class PlusMinusBehaviour2 : public engine::Component {
 public:
  class IEventCallback {
   public:
    virtual ~IEventCallback() = default;
    virtual void OnSetValue(int before, int after) = 0;
    virtual void OnChgValue(int before, int after, bool isEnd) = 0;
  };

  int MinVal() const { return _minVal; }
  void SetMinVal(int v) { _minVal = v; }
  int MaxVal() const { return _maxVal; }
  void SetMaxVal(int v) { _maxVal = v; }
  // The committed value plus the pending change.
  int Val() const { return _val + _charge; }

  void SetVal(int val);
  void UpdateVal(int val);
  virtual void onChgValueUpdateSub(int /*total*/, int /*charge*/) {}
  virtual void onTouchCallback(int charge, bool isEnd);
  void plusCallback(float val, bool isEnd);
  void minusCallback(float val, bool isEnd);
  bool plusEndCallBack() const { return _val + _charge >= _maxVal; }
  bool minusEndCallBack() const { return _minVal >= _val + _charge; }
  void CalcMaxFrame();
  void SetMaxFrame(int a_max_frame);
  int GetMaxFrame_Plus() const;
  int GetMaxFrame_Minus() const;
  void SetEaseType(EaseFuncCls::Type ease_type);
  // Both buttons unusable, whatever the argument.
  void SetInvalid(bool isEnable);
  void AddCallbackInterface(IEventCallback* cb) { _cbList.push_back(cb); }
  void RemoveAllCallbackInterface() { _cbList.clear(); }

  void SetButtons(PlusMinusBh2Btn* plus, PlusMinusBh2Btn* minus);
  void SetValueText(TextUnitBase* text) { _valueText = text; }

  void Awake() override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool _isUseOffset1 = true;

 private:
  int ChargeFor(float v) const;
  // The held button reports to on_value and asks is_end whether to stop.
  void Wire(PlusMinusBh2Btn* btn, void (PlusMinusBehaviour2::*on_value)(float, bool),
            bool (PlusMinusBehaviour2::*is_end)() const);

  engine::ObjRef<PlusMinusBh2Btn> _plus;
  engine::ObjRef<PlusMinusBh2Btn> _minus;
  engine::ObjRef<TextUnitBase> _valueText;
  int _val = 0;
  int _charge = 0;
  int _minVal = 0;
  int _maxVal = 100;
  std::vector<IEventCallback*> _cbList;
  std::string _plus_path, _minus_path, _text_path;
};
