// The account transfer window: the search for an existing setting, the made-up id, the masked
// password field and the send, re-set and close buttons.
#pragma once

// On the template "Prefabs/Other/Takeover" (paths: "_takeover_id_text", "_confirm_error",
// "_confirm_error_text", "_confirm_error_close", "_send_button", "_re_pass_set_button",
// "_re_pass_set_text", "_re_pass_set", "_re_pass1".."_re_pass4", "_obj", "_close", and
// "_field", the password field's caption and box, shown exactly while the field is drawn). The
// settings window instantiates it and calls Init. A send goes out at most once at a time and
// never without an id; the window destroys itself on Close, which its close button, its
// back-key entry and the frame's own close (the back key's first stop) all reach.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ObjRef.h"
#include "ui/gui/GuiScaler.h"

class BackButtonInterfaceClass;
class ButtonAction;
class ConfirmBase;
class HttpRequest2;
class TextUnit;

class TakeOverManager : public engine::GuiBehaviour {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Other/Takeover";
  static constexpr const char* FONT_NAME = "FOT-NEWRODINPRON-DB";
  static constexpr const char* BAD_PASSWORD_MESSAGE =
      "Improper data entered.\r\nPlease enter between 6-12 characters.";

  void Init();
  void Close();

  // The button actions.
  void Send();
  void CloseError();
  void RePassSet();

  // The request answers.
  void TakeOverSearchSuccessAction(HttpRequest2& request);
  void TakeOverSearchErrorAction(HttpRequest2& request);
  void TakeOverSuccess(HttpRequest2& request);
  void TakeOverError(HttpRequest2& request);

  // The typed password, as the field would give it (tests and the GUI pass).
  void SetPassword(std::string pass) { _takeover_pass = std::move(pass); }
  bool IsSendEnabled() const;
  const std::string& GetTakeOverId() const { return _takeover_id; }
  const std::string& GetSetTakeOverId() const { return _set_take_over_id; }

  void OnGUI() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnit> _takeover_id_text;
  engine::ObjRef<engine::SceneObject> _confirm_error;
  engine::ObjRef<TextUnit> _confirm_error_text;
  engine::ObjRef<ButtonAction> _confirm_error_close;
  engine::ObjRef<ButtonAction> _send_button;
  engine::ObjRef<engine::SceneObject> _re_pass_set_button;
  engine::ObjRef<engine::SceneObject> _re_pass_set_text;
  engine::ObjRef<ButtonAction> _re_pass_set;
  engine::ObjRef<TextUnit> _re_pass1;
  engine::ObjRef<TextUnit> _re_pass2;
  engine::ObjRef<TextUnit> _re_pass3;
  engine::ObjRef<TextUnit> _re_pass4;
  engine::ObjRef<ConfirmBase> _obj;
  engine::ObjRef<ButtonAction> _close;
  engine::ObjRef<engine::SceneObject> _field;
  std::string _takeover_id;
  std::string _takeover_pass;
  int _takeover_id_length = 8;
  bool _pass_re_setting = false;
  bool _set_take_over_flg = false;
  std::string _set_take_over_id;
  bool _error = false;
  bool _input = false;
  // A send is out: the next waits for its answer.
  bool _sending = false;
  bool _closed = false;
  GuiScaler a_scaler{1138.0f, 640.0f, false};
  std::string _font;

 private:
  void ShowRePassSet();
  void ShowField();
  void SetSendEnabled(bool on);
  std::shared_ptr<BackButtonInterfaceClass> _back_entry;
};
