#pragma once

// What the home and its menu ask of subsystems above them or not built yet (the scene
// tutorials, the menu's windows). The app installs them; the base stands in
// as noted.

#include <string>

#include "core/HookSlot.h"

class MenuVer5;

class HomeHooks : public GameLib::HookSlot<HomeHooks> {
 public:
  virtual ~HomeHooks() = default;
  // The scene tutorials' list names the scene. Base: none listed.
  virtual bool IsTutorialListed(const std::string& /*scene*/) const { return false; }
  // The running scene tutorial is not recorded as seen when it ends. Base: nothing.
  virtual void KeepSceneTutorialUnseen() {}
  // Opens a menu window by its template under the menu's window parent; false when no such
  // window exists yet. Base: false.
  virtual bool OpenMenuWindow(const std::string& /*window*/, MenuVer5& /*menu*/) { return false; }
};
