#pragma once

// The panel components on the error panel templates. Object fields are paths below the
// panel's root read from the template ("retry_btn": "Retry/Button").

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ObjRef.h"

namespace engine {
class SceneObject;
}
class ErrorPanelButton;

// Standard, custom-text, maintenance and ban panels.
class ErrorPanel : public engine::Component {
 public:
  using Action = std::function<void()>;

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  // The variant follows the retry action: with one, the retry case shows and its button
  // answers retry; without, the cancel case shows and its button answers cancel.
  void Setup(bool is_retry, Action retry, Action cancel);
  // An empty text keeps the template's own.
  void SetMsg(std::string_view text);
  void SetErrorCode(int error_id);
  void StartErrorPanel();
  void EndErrorPanel();

  void _onClickRetryBtn();
  void _onClickCancelBtn();

 private:
  engine::ObjRef<engine::SceneObject> _caseRetryObj;
  engine::ObjRef<engine::SceneObject> _caseCancelObj;
  engine::ObjRef<engine::SceneObject> _retry_btn;
  engine::ObjRef<engine::SceneObject> _cancel_btn;
  engine::ObjRef<engine::SceneObject> _msg;
  engine::ObjRef<engine::SceneObject> _errorId;
  Action _click_func_retry;
  Action _click_func_cancel;
  std::string _paths[6];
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
  engine::ObjRef<engine::SceneObject> _btn;
  engine::ObjRef<engine::SceneObject> _btn_ok;
  engine::ObjRef<engine::SceneObject> _msg;
  std::string _paths[3];
};

// Writes a label below a panel: the display kit's text unit when there is one, else the
// engine's text label.
void SetPanelLabelText(engine::SceneObject* label, std::string_view text);
// Resolves a template path below `root`; logs and gives null when missing.
engine::SceneObject* FindPanelPart(engine::SceneObject* root, const std::string& path,
                                   std::string_view field);
