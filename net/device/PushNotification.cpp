// Push registration and the token query on the plug-in's UI thread, with the token handed back
// under a lock.
#include "net/device/PushNotification.h"

#include <atomic>
#include <mutex>

#include "net/device/DevicePlugin.h"

namespace {

// _tokenVer6 and _isRunTokenThread: written on the plug-in's UI thread, read on the game thread.
std::mutex& TokenMutex() {
  static std::mutex mutex;
  return mutex;
}
std::optional<std::string>& TokenVer6() {
  static std::optional<std::string> token = std::string();
  return token;
}
std::atomic<bool> g_isRunTokenThread{false};

}  // namespace

void PushNotification::RegisterRemoteNotification() {
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  plugin.runOnUiThread([&plugin] { plugin.validateGCM(""); });
}

std::optional<std::string> PushNotification::getToken() {
  return getToken_Android();
}

std::optional<std::string> PushNotification::getToken_Android() {
  std::optional<std::string> token;
  {
    std::lock_guard lock(TokenMutex());
    token = TokenVer6();
  }
  if ((!token || token->empty()) && !g_isRunTokenThread.exchange(true)) {
    kst7203Activity& plugin = kst7203Activity::GetInstance();
    plugin.runOnUiThread([&plugin] {
      std::optional<std::string> delivered;
      if (plugin.IsGCMRegistDone() && plugin.IsGCMRegistSuccess()) {
        delivered = plugin.getGCMToken();
      }
      {
        std::lock_guard lock(TokenMutex());
        TokenVer6() = std::move(delivered);
      }
      g_isRunTokenThread = false;
    });
  }
  return token;
}

void PushNotification::Reset() {
  std::lock_guard lock(TokenMutex());
  TokenVer6() = std::string();
}
