#pragma once

// The base of the home menu's windows: made from its template under the menu's window parent,
// the topmost back-key target while open, closed by its return button or the back key, its
// close functions run in order, destroyed the frame after it closes. The open-and-watch
// routine runs on the game manager's system behaviour so a window outlives the scene that
// opened it.

#include <string_view>
#include <vector>

#include "core/BackButtonInterface.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/control/ButtonAction2.h"

class MenuVer5;

class MenuWindowBase : public engine::Component, public BackButtonInterface {
 public:
  using DelegateFunc = ButtonAction2::DelegateFunc;

  // Instantiates the template, takes its window, runs Init with the menu, places it under
  // `parent` at (0, 0, parent z - 1) and starts its open-and-watch routine. Null (logged) when
  // the template or its window is missing.
  static MenuWindowBase* CreateOpenWindow(MenuVer5* menu, engine::SceneObject* parent,
                                          std::string_view resources_path);
  // Registers every active image of the button's object and below as one it tints.
  static void InitBtnChildrenImage(ButtonAction2& button);
  // A button below `root` (direct children first, then depth-first); null, logged, when missing.
  static ButtonAction2* FindButton(engine::SceneObject* root, std::string_view name);

  // Stores the menu, runs the window's own set-up, then lists the window on the back key.
  void Init(MenuVer5* menu);
  // Added once: a callback equal to a listed one is not added again.
  void AddCloseBtnFunc(DelegateFunc func);
  // Drops the window and every back-key target listed after it, runs the close functions.
  void Close();
  bool IsClose() const { return _isClose; }
  void BackButtonFunc() override { Close(); }
  MenuVer5* menu() const { return _menu.get(); }

 protected:
  // The window's own set-up: activate, find children, bind buttons.
  virtual void Init() {}
  // The opening routine; the base waits one frame.
  virtual engine::Routine OpenCoroutine();
  // Binds the window's "return" button, found anywhere below the window, to Close.
  ButtonAction2* BindReturnButton();

 private:
  static engine::Routine OpenAndWatch(engine::ObjRef<MenuWindowBase> window);

  bool _isClose = false;
  engine::ObjRef<MenuVer5> _menu;
  std::vector<DelegateFunc> _closeFuncList;
};
