// The link to the game's community at the outside community service: the service's own
// application when the device has it, else the service's landing page in the browser.
#pragma once

// The values of the game's registration at the service are this build's configuration. The
// desktop has no way to start another application, so only the landing page opens unless a
// platform installs an application launcher.

#include <functional>
#include <string>

namespace Community {

struct CommunityConfig {
  // The service's application and its link scheme.
  static constexpr const char* APP_PACKAGE = "com.example.community";
  static constexpr const char* APP_SCHEME = "communityapp";
  // The game's id at the service.
  static constexpr const char* GAME_ID = "pitchside";
  // The scheme the service links back to the game with (the game's launch links).
  static constexpr const char* BACK_SCHEME = "scene";
};

class CommunityBridge {
 public:
  // Starts the named application on the link; false when the application is not there or
  // could not be started.
  using AppLauncher = std::function<bool(const std::string& package, const std::string& link)>;

  // The menu's community button.
  static void officialCommunityHandler();
  static void OpenOfficialCommunity();

  // "<app scheme>://game_community?gameId=<id>&backScheme=<scheme>".
  static std::string CommunityAppLink();
  // The landing page with "backScheme=<scheme>".
  static std::string CommunityPageUrl();

  // None by default (the desktop).
  static void SetAppLauncher(AppLauncher launcher);
};

}  // namespace Community
