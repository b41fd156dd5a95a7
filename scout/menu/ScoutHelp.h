#pragma once

// The scout menus' detail links open their pages in the help-page dialog, which the home's
// hook reaches.

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "home/HomeHooks.h"
#include "ui/control/ButtonAction2.h"

inline void OpenScoutHelpPage(const std::string& url) {
  HomeHooks::Get().OpenHelpPage(url);
}

// A detail link's button, shown only with an address. A tap hands the address to what `open`
// holds at that time: the owner may set its opener after the button (`open` lives in the
// owner, which outlives its button).
inline void SetupScoutDetailButton(ButtonAction2* btn, const std::string& url,
                                   const std::function<void(const std::string&)>* open) {
  if (!btn) return;
  btn->gameObject()->SetActive(!url.empty());
  btn->ResetActionFunction();
  if (url.empty()) return;
  btn->AddActionFunction([open, url] {
    if (*open) (*open)(url);
  });
}
