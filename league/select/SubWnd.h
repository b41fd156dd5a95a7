#pragma once

// The base of every window of the league select scene. The scene shows one window at a time
// and changes windows through its own routines (Main_League2Select); each window keeps the
// scene manager handed to it by its Startup.

#include <any>
#include <string>
#include <vector>

#include "core/BackButtonInterface.h"
#include "engine/scene/Component.h"

namespace League2Select {

class Main_League2Select;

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

// The scene's menu while a window is up, and the window's own assets.
struct SubWndMenu {
  // Released when the window is destroyed; none when null.
  const char* asset_ctrl_key = nullptr;
  // The menu's help page; left as it is when null.
  const char* help_url = nullptr;
  // Beside the footer's back button, which leaves the window; null: an empty footer without it.
  const char* footer_message = nullptr;
};

// A window that keeps the scene manager given by Startup and starts once its own loading has
// set `_is_setup`; its menu and assets are those of its SubWndMenu.
class SetupSubWnd : public SubWnd {
 public:
  void Startup(Main_League2Select& root) { _root = &root; }
  bool IsOKStartWnd() override { return _is_setup; }
  void StartupMenu() override;
  void DestoryWnd() override;

  void set_is_setup(bool is_setup) { _is_setup = is_setup; }
  // The message last put beside the footer's back button.
  const std::string& FooterMessage() const { return _footer_message; }

 protected:
  explicit SetupSubWnd(SubWndMenu menu) : _menu(menu) {}

  // The footer with `message` beside its back button.
  void SetBackFooter(std::string message);
  const char* AssetCtrlKey() const { return _menu.asset_ctrl_key; }

  Main_League2Select* _root = nullptr;
  bool _is_setup = false;

 private:
  SubWndMenu _menu;
  std::string _footer_message;
};

}  // namespace League2Select
