/*
 * Supplies base behaviour for the hooks that would show something: the three help hooks only log a
 * warning and return, while the forum hook opens a fixed page in the browser.
 */
#include "home/HomeHooks.h"

#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "home/menu/windows/MenuLinks.h"

void HomeHooks::OpenHelpPage(const std::string& path) {
  engine::LogWarning("HomeHooks: no help-page dialog to show \"" + path + "\"");
}

void HomeHooks::SetHelpButtonPage(ButtonAction2* /*button*/, const std::string& path) {
  engine::LogWarning("HomeHooks: no help button to show \"" + path + "\"");
}

void HomeHooks::OpenHelpButton(ButtonAction2* /*button*/) {
  engine::LogWarning("HomeHooks: no help button to open");
}

void HomeHooks::OpenOfficialCommunity() {
  std::string error;
  // A failure ends in the log; the caller is not told.
  if (!engine::OpenInBrowser(MenuLinks::kCommunity, &error))
    engine::LogError("HomeHooks: the forum page did not open: " + error);
}
