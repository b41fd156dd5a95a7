// A held touch as a growing value: an eased 0..1 reported every frame of the hold and once
// more when the finger lifts or leaves.
#pragma once

// Press starts counting frames; each frame reports ease(count / maxFrame) until the end check
// says stop (without one, one report a frame after the press); release and leave report the
// last value again with isEnd. Not valid: no counting and no reports.

#include <functional>
#include <memory>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "ui/touch/EaseFuncCls.h"

class LongTouchCbVal : public engine::Component, public engine::PointerHandler {
 public:
  using EndCheackFunc = std::function<bool()>;
  using CallbackValueFunc = std::function<void(float val, bool isEnd)>;

  int maxFrame() const { return _maxFrame; }
  void SetMaxFrame(int frames) { _maxFrame = frames; }
  void SetValid(bool valid) { _isValid = valid; }
  void SetEaseFunc(std::unique_ptr<EaseFuncCls> ease) { _easeFunc = std::move(ease); }
  void SetCallbackFunc(CallbackValueFunc func) { _func = std::move(func); }
  void SetEaseType(EaseFuncCls::Type ease_type);
  void SetEndCheckFunc(EndCheackFunc endCheackFunc) { _endCheackFunc = std::move(endCheackFunc); }
  virtual void SetFirst();
  bool IsValid() const { return _isValid; }
  bool IsEnd() const { return !_endCheackFunc || _endCheackFunc(); }
  bool IsStart() const { return _isStart; }
  void mainFunc(bool isEnd);

  // release, press, leave
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

  void Start() override;
  void Update() override;
  // "maxFrame", "easeType" (1..3), "overCharge".
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool _isOverCharge = false;

 private:
  void StopHold();

  int _cnt = 0;
  bool _isStart = false;
  bool _isValid = true;
  bool _step_on = false;  // the per-frame step
  std::shared_ptr<EaseFuncCls> _easeFunc;
  EndCheackFunc _endCheackFunc;
  EaseFuncCls::Type _easeType = EaseFuncCls::Type::QuarticIn;
  int _maxFrame = 100;
  CallbackValueFunc _func;
};
