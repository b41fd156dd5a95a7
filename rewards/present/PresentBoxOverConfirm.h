#pragma once

// The warning that the present box is nearly full: the general presents waiting against the
// box limit, a message and a way to the present box. Each warning is its own object and goes
// when it closes.
//
// Template "Prefabs/League/DialogPresentBoxOver"; properties (besides the window's): the
// button "buttonPresentBox" and the labels "presentNum", "presentMaxNum", "message".

#include <cstdint>
#include <functional>

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class TextUnit;

class PresentBoxOverConfirm : public ConfirmBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/League/DialogPresentBoxOver";
  static constexpr int32_t PRESENT_MAX_NUM = 200;
  static constexpr int32_t START_DRAW_NUM = 185;
  using Callback = std::function<void()>;

  // From 185 waiting presents a new warning, opened (null when the template does not
  // instantiate, logged); below that the callback runs at once and nothing shows.
  static PresentBoxOverConfirm* Create(int32_t count, Callback callback);

  void Init(int32_t count, Callback callback);
  void ShowWindow() { On(); }
  // Closes without the callback.
  void HideWindow();
  void OffSub() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btn_present_box;
  engine::ObjRef<TextUnit> _present_num;
  engine::ObjRef<TextUnit> _present_max_num;
  engine::ObjRef<TextUnit> _message;

 private:
  Callback _callback;
};
