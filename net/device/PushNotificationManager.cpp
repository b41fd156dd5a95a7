// Keeping the player's push choice, building its "req_notification" text and storing it once
// the server confirms.
#include "net/device/PushNotificationManager.h"

#include "engine/io/Log.h"
#include "foundation/common/CommonJson.h"
#include "foundation/time/TimeManager.h"
#include "foundation/record/Value.h"
#include "net/device/PushNotification.h"

namespace {

// Holds the player's push choice until the server confirms it, and hands the confirmed value to an
// installed function. Setting a choice reopens sending and starts the token wait;
// GetRequestNotification then yields text for requests until SetEndNotificationSend closes it. The
// function is held outside the singleton.
PushNotificationManager::ChoiceStore& Store() {
  static PushNotificationManager::ChoiceStore store;
  return store;
}

}  // namespace

void PushNotificationManager::SetChoiceStore(ChoiceStore store) {
  Store() = std::move(store);
}

void PushNotificationManager::SetUserNotificationSetting(bool on) {
  _isUserSettingOn = on;
  _isSendNotification = false;
  _setTime = TimeManager::GetNowDateTime();
}

void PushNotificationManager::StartPushNotification() {
  if (_isUserSettingOn) PushNotification::RegisterRemoteNotification();
}

std::optional<std::string> PushNotificationManager::GetDeviceToken() {
  if (!_isUserSettingOn || _isSendNotification) return std::nullopt;
  std::optional<std::string> token = PushNotification::getToken();
  // The comparison is strict on whole seconds: at 5 the wait goes on, at 6 it ends.
  if ((!token || token->empty()) &&
      (TimeManager::GetNowDateTime() - _setTime).WholeSeconds() > TOKEN_WAIT_SECONDS) {
    // No token in time: give up until the next start or the next choice.
    _isSendNotification = true;
    _isUserSettingOn = false;
  }
  return token;
}

void PushNotificationManager::SetEndNotificationSend() {
  _isSendNotification = true;
  // An empty std::function tests false; sending has already stopped by then, so only the storing
  // is skipped.
  if (Store()) {
    Store()(_isUserSettingOn);
  } else {
    engine::LogError("PushNotificationManager: no store for the confirmed choice");
  }
}

std::optional<std::string> PushNotificationManager::GetRequestNotification() {
  if (!IsTimingSendNotification()) return std::nullopt;
  Dict fields;
  if (_isUserSettingOn) {
    std::optional<std::string> token = GetDeviceToken();
    // The choice stays unsent for this request; GetDeviceToken has asked for a token, so a later
    // request can carry it.
    if (!token || token->empty()) return std::nullopt;
    fields.Set("token", std::move(*token));
    fields.Set("isOn", "1");
  } else {
    fields.Set("isOn", "0");
  }
  fields.Set("req_use_gcm", IsUseGCM() ? 1 : 0);
  return CommonJson::ConvertObjectToJsonStr(Value(std::move(fields)));
}
