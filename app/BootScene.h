#pragma once

#include "app/AppConfig.h"
#include "core/scene/CommonManager.h"
#include "engine/time/Routine.h"

namespace app {

inline constexpr const char* kBootScene = "_common";
inline constexpr const char* kTitleScene = "title";
inline constexpr const char* kPlaceholderTemplate = "Boot/Placeholder";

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

// The title scene's manager until the title screen exists: the placeholder screen, labelled.
class TitlePlaceholderManager : public CommonManager {
 public:
  TitlePlaceholderManager();
  void AwakeAfter() override;
};

// Registers the scenes "_common" and "title" on the current Engine.
void RegisterBootScene(const AppConfig& config);

}  // namespace app
