// Registers with the device's push service and fetches the device token.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Registration with the device's push service through the plug-in, and the device token it
// yields. The token query runs on the plug-in's UI thread; the token and the running flag are
// handed over under a lock and an atomic flag.
class PushNotification {
 public:
  static constexpr std::string_view PUSH_KEY = "";

  PushNotification() = delete;

  // Posts "validateGCM" with an empty text to the plug-in's UI thread.
  static void RegisterRemoteNotification();
  // The token delivered so far (none or empty while there is none); posts a query when none
  // is held and none is running, which fills the token later.
  static std::optional<std::string> getToken();
  static bool IsUseGCM() { return true; }

  // Forgets the token and any finished query, as at process start.
  static void Reset();

 private:
  static std::optional<std::string> getToken_Android();
};
