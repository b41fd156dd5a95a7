#pragma once

// The footer and the menu of the home shell as the select hub's windows set them, and the
// notices the hub shows at its start, installed in app/SystemWiring.cpp; the stand-ins change
// nothing (no shell below this folder).

#include <cstdint>
#include <functional>
#include <string>

#include "core/HookSlot.h"

namespace League2Select {

class SelectMenuHooks : public GameLib::HookSlot<SelectMenuHooks> {
 public:
  virtual ~SelectMenuHooks() = default;
  // The footer shown now: with a back action, its message and its back button running it;
  // without one, an empty message and the footer's button back to the home scene.
  virtual void SetCustomFooter(std::function<void()> back_func, const std::string& msg);
  // Footer kinds: 0 common, 1 character, 2 back and text, 3 players book, 4 scout.
  virtual void ChangeFooter(int32_t footer_type);
  // The page the menu's help button opens for the window shown.
  virtual void SetMenuHelpUrl(const std::string& url);
  // Once the first window is up and the scene has no tutorial of its own: the login bonus's
  // day-change notice when one is due, else the warning of a nearly full present box.
  virtual void ShowStartNotices();
};

}  // namespace League2Select
