#pragma once

// What a run does once the home scene is at rest after the login: the `--story` scenario, the
// scene a `--launch-link "scene://..."` names.

#include <functional>

#include "app/run/AppConfig.h"

namespace app {

// Runs `step` once, on the first frame the home scene stands with the start-up done and no fade.
void RunOnceAtHome(std::function<void()> step);

// With a launch link "scene://<name>[,...]", opens that scene from home once (known player
// scenes only; the fade manager refuses the rest). The link waits for the home's notification
// pass: the notices, banners and windows of the first visit would otherwise open over the
// launched scene and keep its input.
void OpenLaunchLinkAtHome(const AppConfig& config);

}  // namespace app
