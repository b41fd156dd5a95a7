#pragma once

// The title scene until the title screen exists: the placeholder screen and the least of the
// start flow of its start button.

#include "app/AppConfig.h"
#include "core/scene/CommonManager.h"
#include "engine/time/Routine.h"

namespace app {

inline constexpr const char* kTitleScene = "title";

// Neither installs nor logs in itself (it looks the domains up when it needs them). The start
// flow: the server domains when they are not known, the install information once per process,
// then the download scene. A headless run has no player, so the flow starts at once; a window
// starts it on a click or the Return key. The terms window, the light-mode dialog, the account
// take-over, the title menu and the music come with the real title scene.
class TitlePlaceholderManager : public CommonManager {
 public:
  TitlePlaceholderManager();
  void SetConfig(AppConfig config) { _config = std::move(config); }

  void AwakeAfter() override;
  void UpdateAfter() override;

  bool IsGameStarted() const { return _gameStarted; }

 private:
  bool IsStartPressed() const;
  engine::Routine PushGameStart();

  AppConfig _config;
  // Set from the start until the flow ends; further presses start nothing.
  bool _gameStarted = false;
};

// Registers the scene "title" on the current Engine.
void RegisterTitleScene(const AppConfig& config);

}  // namespace app
