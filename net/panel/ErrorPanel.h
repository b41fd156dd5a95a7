// The error panel components (retry/cancel panel and update panel) built from templates.
#pragma once

// The panel components on the error panel templates. Object fields are paths below the
// panel's root read from the template ("retry_btn": "Retry/Button").

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ErrorPanelButton;

// One scene-object field of a panel component: its template key, the path read from the
// template and, once resolved, the object.
struct PanelPart {
  explicit PanelPart(const char* key_) : key(key_) {}
  engine::SceneObject* get() const { return obj.get(); }
  explicit operator bool() const { return static_cast<bool>(obj); }
  engine::SceneObject* operator->() const { return obj.get(); }

  const char* key;
  std::string path;
  engine::ObjRef<engine::SceneObject> obj;
};
void ReadPanelParts(const engine::PropertyReader& reader, std::initializer_list<PanelPart*> parts);
// Finds each part below `root` (a missing one is logged and stays null).
void ResolvePanelParts(engine::SceneObject* root, std::initializer_list<PanelPart*> parts);

// Standard, custom-text, maintenance and ban panels.
class ErrorPanel : public engine::Component {
 public:
  using Action = std::function<void()>;

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  // The variant follows the retry action: with one, the retry case shows and its button
  // answers retry, and its back-to-title button (when the template has one) answers cancel
  // while there is a cancel answer; without, the cancel case shows and its button answers
  // cancel.
  void Setup(bool is_retry, Action retry, Action cancel);
  // The device back key: the panel's way out (the cancel answer) when it has one.
  void BackButtonFunc();
  // An empty text keeps the template's own.
  void SetMsg(std::string_view text);
  void SetErrorCode(int error_id);
  void StartErrorPanel();
  void EndErrorPanel();

  void _onClickRetryBtn();
  void _onClickCancelBtn();

 private:
  PanelPart _caseRetryObj{"caseRetryObj"};
  PanelPart _caseCancelObj{"caseCancelObj"};
  PanelPart _retry_btn{"retry_btn"};
  PanelPart _cancel_btn{"cancel_btn"};
  PanelPart _retry_title_btn{"retry_title_btn"};
  PanelPart _msg{"msg"};
  PanelPart _errorId{"errorId"};
  Action _click_func_retry;
  Action _click_func_cancel;
  bool _resolved = false;
  // Finds the parts (at Awake, or at the first call made before it).
  void Resolve();
};

// The update-required panel: its button opens the store page; the panel stays.
class ErrorPanelUpdate : public engine::Component {
 public:
  static constexpr std::string_view kStoreUrl = "market://details?id=com.brambleco.novasquad";

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  void Setup();
  void SetMsg(std::string_view text);
  void StartErrorPanel();
  void EndErrorPanel();
  void _onClickBtn();

 private:
  PanelPart _btn{"btn"};
  PanelPart _btn_ok{"btn_ok"};
  PanelPart _msg{"msg"};
  bool _resolved = false;
  void Resolve();
};

// Gives the button's ErrorPanelButton this one action (logged when it has none).
void WirePanelButton(engine::SceneObject* button, std::function<void()> action);
// Writes a label below a panel: the display kit's text unit when there is one, else the
// engine's text label.
void SetPanelLabelText(engine::SceneObject* label, std::string_view text);
