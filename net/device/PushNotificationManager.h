// The player's push-notification choice, sent with requests until the server confirms it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "foundation/singleton/Singleton.h"

// The player's push-notification choice and whether the server has confirmed it. Until it
// has, every request carries the choice ("req_notification"); when on, only once a device
// token exists, and a token that has not come more than 5 seconds after the choice was set
// turns the choice off in memory (the stored choice stays, so the next start tries again).
class PushNotificationManager : public Singleton<PushNotificationManager> {
 public:
  static constexpr std::string_view REQUEST_KEY = "req_notification";
  static constexpr int TOKEN_WAIT_SECONDS = 5;

  bool UserNotificationSetting() const { return _isUserSettingOn; }
  // Stores the choice and asks for it to be sent again, even when it is unchanged.
  void SetUserNotificationSetting(bool on);

  bool IsTimingSendNotification() const { return !_isSendNotification; }
  // Registers with the push service when the choice is on.
  void StartPushNotification();
  std::optional<std::string> GetDeviceToken();
  // The server confirmed the choice ("res_notification"): stop sending and store it.
  void SetEndNotificationSend();
  static bool IsUseGCM() { return true; }

  // The JSON text of "req_notification" for the request being built, or none when nothing is
  // to be sent with it (already confirmed, or on without a token yet).
  std::optional<std::string> GetRequestNotification();

  // Where the confirmed choice is stored (the local user file, a higher layer installs it at
  // start-up). Kept across resets.
  using ChoiceStore = std::function<void(bool on)>;
  static void SetChoiceStore(ChoiceStore store);

 private:
  DateTime _setTime;
  bool _isSendNotification = false;
  bool _isUserSettingOn = false;
};
