// The yes / no windows that restart or end the game: back to the title and quit. Made from a
// template when needed, on the back key while open, destroyed after the answer.
#pragma once

// CreateOpen makes the window from its template, counts it as visible and starts its routine
// on the game manager's persistent behaviour (so a scene change does not stop it). The
// routine waits for the answer (yes, no, the return control or the back key, which answers
// no), acts on it one frame later, and destroys the window. A window destroyed before it was
// answered (a scene change) is no longer counted as visible. Template parts: "Canvas" and,
// below it, "Text_title" (TextLabel), "button_yes" and "button_no" (ButtonAction2); "return"
// below the window's object.

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction2.h"

class CommonManager;

class YesNoWindow : public engine::Component, public BackButtonCtrl::TutorialPassWindow {
 public:
  void Init(CommonManager* commonManager);
  void SetText(const std::string& str);
  void AddCloseBtnFunc(ButtonAction2::DelegateFunc func);
  bool IsClose() const { return _isClose; }
  void Close();
  // The back key answers no.
  void BackButtonFunc() override { Close(); }
  bool answeredYes() const { return _isYes; }

  void OnDestroy() override;
  // No longer counted as visible (once).
  void Uncount();

 protected:
  // Counts the window as visible until Uncount (once).
  virtual void Count() = 0;
  virtual void UncountSelf() = 0;
  // Opens an instance of the template and starts its routine.
  template <class W>
  static W* Open(const char* template_path, CommonManager* commonManager);
  virtual engine::Routine CreateOpenCoroutine() = 0;
  // Steps until the answer has been seen; false when the window went first.
  static engine::Routine WaitAnswer(engine::ObjRef<YesNoWindow> window, bool* answered);

  engine::ObjRef<CommonManager> _commonManager;

 private:
  void FindObj();

  bool _isClose = false;
  bool _isYes = false;
  bool _counted = false;
  engine::ObjRef<engine::TextLabel> _textTitle;
  engine::ObjRef<ButtonAction2> _btnYes;
  engine::ObjRef<ButtonAction2> _btnNo;
  engine::ObjRef<ButtonAction2> _btnReturn;
};

// Yes restarts from the boot scene once the scene manager allows it.
class WindowBackToTitle : public YesNoWindow {
 public:
  static constexpr const char* kTemplate = "Prefabs/Common/WindowBackToTitle";
  static WindowBackToTitle* CreateOpen(CommonManager* commonManager);
  static bool IsVisibleWindow() { return _cntVisibleWindow != 0; }
  bool IsReturnToTitle() const { return answeredYes(); }

 protected:
  void Count() override { ++_cntVisibleWindow; }
  void UncountSelf() override { --_cntVisibleWindow; }
  engine::Routine CreateOpenCoroutine() override;

 private:
  static inline int _cntVisibleWindow = 0;
};

// Yes quits the application.
class WindowCloseApplication : public YesNoWindow {
 public:
  static constexpr const char* kTemplate = "Prefabs/Common/WindowCloseApplication";
  static WindowCloseApplication* CreateOpen(CommonManager* commonManager);
  static bool IsVisibleWindow() { return _isVisibleWindow; }
  bool IsExecute() const { return answeredYes(); }

 protected:
  // One flag for all quit windows: the first that goes clears it.
  void Count() override { _isVisibleWindow = true; }
  void UncountSelf() override { _isVisibleWindow = false; }
  engine::Routine CreateOpenCoroutine() override;

 private:
  static inline bool _isVisibleWindow = false;
};
