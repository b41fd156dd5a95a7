#pragma once

#include "app/AppConfig.h"
#include "engine/Component.h"

namespace app {

inline constexpr const char* kBootScene = "_common";
inline constexpr const char* kPlaceholderTemplate = "Boot/Placeholder";

// The boot scene's manager until the real start-up flow exists: shows the placeholder screen.
class PlaceholderManager : public engine::Component {
 public:
  void SetConfig(AppConfig config) { _config = std::move(config); }
  const AppConfig& config() const { return _config; }
  void Awake() override;

 private:
  AppConfig _config;
};

// Registers the scene "_common" on the current Engine.
void RegisterBootScene(const AppConfig& config);

}  // namespace app
