#pragma once

// The scout menus' detail links open their pages in the help-page dialog, which the home's
// hook reaches.

#include <string>

#include "home/HomeHooks.h"

inline void OpenScoutHelpPage(const std::string& url) {
  HomeHooks::Get().OpenHelpPage(url);
}
