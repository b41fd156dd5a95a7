#pragma once

// The settings window's dialogs that live in folders above it (the league's); the app installs
// them at start-up. A dialog without its member keeps its button hidden.

#include <functional>

#include "engine/EngineFwd.h"

struct SettingsWindowHooks {
  // Opens the league's half-time window settings over the settings window.
  std::function<void(engine::SceneObject* parent)> open_league_others_setting;
  // Opens the league's uniform settings over the settings window.
  std::function<void(engine::SceneObject* parent)> open_league_uniform_setting;

  static SettingsWindowHooks& Installed();
};
