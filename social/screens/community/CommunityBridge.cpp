/*
 * Opens the game's community, first through the installed launcher and, if there is none or it
 * reports failure, through the browser. Both links carry the back scheme, by which the service can
 * return to the game.
 */
#include "social/screens/community/CommunityBridge.h"

#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "home/menu/windows/MenuLinks.h"

namespace Community {

namespace {

// Created on first use, so a launcher can be set at any point of the start-up.
CommunityBridge::AppLauncher& Launcher() {
  static CommunityBridge::AppLauncher launcher;
  return launcher;
}

}  // namespace

void CommunityBridge::officialCommunityHandler() {
  OpenOfficialCommunity();
}

std::string CommunityBridge::CommunityAppLink() {
  return std::string(CommunityConfig::APP_SCHEME) +
         "://game_community?gameId=" + CommunityConfig::GAME_ID +
         "&backScheme=" + CommunityConfig::BACK_SCHEME;
}

std::string CommunityBridge::CommunityPageUrl() {
  const std::string page = MenuLinks::kCommunity;
  // A page address that already has a query gets "&", since a second "?" would not start a new
  // parameter.
  const char* joint = page.find('?') == std::string::npos ? "?" : "&";
  return page + joint + "backScheme=" + CommunityConfig::BACK_SCHEME;
}

void CommunityBridge::OpenOfficialCommunity() {
  // An empty std::function throws when called, hence the test before the call.
  if (const AppLauncher& launch = Launcher();
      launch && launch(CommunityConfig::APP_PACKAGE, CommunityAppLink()))
    return;
  std::string error;
  if (!engine::OpenInBrowser(CommunityPageUrl(), &error))
    engine::LogError("CommunityBridge: the community page did not open: " + error);
}

void CommunityBridge::SetAppLauncher(AppLauncher launcher) {
  Launcher() = std::move(launcher);
}

}  // namespace Community
