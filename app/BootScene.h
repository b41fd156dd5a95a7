#pragma once

#include "app/AppConfig.h"
#include "core/scene/CommonManager.h"

namespace app {

inline constexpr const char* kBootScene = "_common";
inline constexpr const char* kTitleScene = "title";
inline constexpr const char* kPlaceholderTemplate = "Boot/Placeholder";

// The boot scene's manager until the real start-up flow exists: resets the system, shows the
// placeholder screen and goes on to the title scene through the scene switch.
class PlaceholderManager : public CommonManager {
 public:
  PlaceholderManager();
  void SetConfig(AppConfig config) { _config = std::move(config); }
  const AppConfig& config() const { return _config; }
  // The boot reset (BootReset::Run).
  void ResetSystem() override;
  void AwakeAfter() override;
  void StartScene() override;

 private:
  AppConfig _config;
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
