// A close-only message window that features open for their own errors.
#pragma once

// A message window with one close button that features open for their own error messages.
// Independent of the error panel controller: several may be open; nothing is reset.

#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "net/panel/ErrorPanel.h"

class ErrorPanelGeneralPurpose : public engine::Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/Common/ErrorPanelGeneral-purpose";

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Setup();
  void SetMsg(std::string_view text);
  // Registers the back-key target and activates the window.
  void Show();
  // Removes the back-key target, deactivates, marks the end.
  void Hide();
  void onClose() { Hide(); }
  // The device back key.
  void BackButtonFunc() { Hide(); }
  bool isShowEnd() const { return _isEnd; }

  // Opens a window at the top level (the parent is not used); null when the template has no
  // ErrorPanelGeneralPurpose.
  static ErrorPanelGeneralPurpose* StartMsgWnd(std::string_view text,
                                               engine::SceneObject* parent = nullptr);
  // Opens one, waits until it has been closed, then destroys it.
  static engine::Routine StartMsgWnd_Coroutine(std::string text,
                                               engine::SceneObject* parent = nullptr);

 private:
  PanelPart _btn{"btn"};
  PanelPart _msg{"msg"};
  bool _isEnd = false;
  bool _back_registered = false;
};
