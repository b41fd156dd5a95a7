#pragma once

// The base of every window of the league select scene. The scene shows one window at a time
// and changes windows through its own routines (Main_League2Select); each window keeps the
// scene manager handed to it by its Startup.

#include <any>
#include <vector>

#include "core/BackButtonInterface.h"
#include "engine/scene/Component.h"

namespace League2Select {

class SubWnd : public engine::Component, public BackButtonInterface {
 public:
  void BackButtonFunc() override { BackButtonFuncSub(); }

  // Normal change: StartupWnd, then IsOKStartWnd polled each frame, then StartupMenu and
  // StartWnd.
  virtual void StartupWnd() {}
  virtual bool IsOKStartWnd() { return true; }
  virtual void StartWnd() { ShowWnd(); }
  // Quick change (the way back).
  virtual void StartupWnd_Quick() {}
  virtual bool IsOkStartWnd_Quick() { return true; }
  virtual void StartWnd_Quick() { ShowWnd(); }
  virtual bool IsCanStartWnd_Quick() { return true; }
  // Both changes, before the window starts: help page and footer.
  virtual void StartupMenu() {}
  virtual void EndWnd(bool is_back);
  virtual void DestoryWnd() {}
  virtual void MoveNextWnd(int /*param_val*/, const std::vector<std::any>& /*param_obj_ary*/) {}
  virtual void MovePrevWndSub(int /*param_val*/, const std::vector<std::any>& /*param_obj_ary*/) {}
  // The scene's action-point gauge is shown while this window is.
  virtual bool IsShowMotivation() { return false; }
  virtual void BackButtonFuncSub() { MovePrevWnd(0, {}); }

  // Registers the window as a back-key target (once), then shows its object.
  void ShowWnd();
  // MovePrevWndSub, then leaves the back-key targets with every target registered after it.
  void MovePrevWnd(int param_val, const std::vector<std::any>& param_obj_ary);
  // Leaves the back-key targets (with every target registered after it) without moving.
  void LeaveBackKey();
};

}  // namespace League2Select
