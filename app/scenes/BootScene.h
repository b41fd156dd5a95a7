#pragma once

#include "app/run/AppConfig.h"
#include "core/scene/CommonManager.h"
#include "engine/time/Routine.h"

namespace app {

inline constexpr const char* kBootScene = "_common";
// The scene the boot goes on to.
inline constexpr const char* kTitleScene = "title";
// The developer's start instead (AppConfig::debug_scene).
inline constexpr const char* kDebugScene = "debug";

// The boot scene's manager: resets the system (BootReset), reads the device information on the
// first boot of the process, puts the sounds shipped with the application into the install
// folder when one is missing, and then goes on to the title scene through the scene switch.
// The back key does nothing here.
class CommonManagerPage : public CommonManager {
 public:
  CommonManagerPage();
  void SetConfig(AppConfig config) { _config = std::move(config); }
  const AppConfig& config() const { return _config; }

  void ResetSystem() override;
  void AwakeAfter() override;
  void InitScene() override;
  bool IsStartSceneOK() override { return _isEndGetDeviceInfo && _initEnd; }
  void StartScene() override;
  void BackButtonFuncSub() override {}

  bool IsInitEnd() const { return _initEnd; }
  bool IsEndGetDeviceInfo() const { return _isEndGetDeviceInfo; }

 private:
  engine::Routine GetDeviceInfo();
  engine::Routine SetupEmbeddedSounds();

  AppConfig _config;
  bool _initEnd = false;
  bool _isEndGetDeviceInfo = true;
};

// Registers the start-up scenes on the current Engine: "_common", "title", "downloading",
// "caution" and the home scene; a run without a player (AppConfig::HasNoPlayer) gets the
// unattended start that answers the start-up scenes for it.
void RegisterBootScene(const AppConfig& config);

}  // namespace app
