/*
 * Checks when the player's push choice is attached to server requests and when it stops being
 * attached. A test sets the choice on PushNotificationManager, scripts the plug-in's answers, and
 * builds requests one at a time. Token queries run on the plug-in's UI thread, so an answer can
 * only show in a later request, and Request waits for that thread each time. Manager, plug-in and
 * base time are shared by the whole process and are reset around each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/time/TimeManager.h"
#include "net/device/DevicePlugin.h"
#include "net/device/PushNotification.h"
#include "net/device/PushNotificationManager.h"
#include "tests/support/Harness.h"

namespace {

const DateTime kStart = *DateTime::FromParts(2016, 5, 1, 10, 0, 0);
// Compared as whole text, so the order of the keys counts; switching off carries no token.
const std::string kOff = "{\"isOn\":\"0\",\"req_use_gcm\":1}";

class PushTest : public ::testing::Test {
 protected:
  testsupport::Harness harness;
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  std::vector<bool> stored;

  void SetUp() override {
    plugin.Reset();
    PushNotification::Reset();
    PushNotificationManager::FreeInstance();
    // The callback captures this fixture, so TearDown replaces it with an empty one.
    PushNotificationManager::SetChoiceStore([this](bool on) { stored.push_back(on); });
    TimeManager::SetBaseTime(kStart);
  }
  void TearDown() override {
    // Calls already posted must finish first, or they would land in the state being reset.
    plugin.WaitUiThreadIdle();
    PushNotification::Reset();
    PushNotificationManager::FreeInstance();
    PushNotificationManager::SetChoiceStore({});
  }
  static std::shared_ptr<PushNotificationManager> Push() {
    return PushNotificationManager::GetInstance();
  }
  static void SecondsLater(int seconds) {
    // Counts from kStart and not from the last call, so the seconds do not add up.
    TimeManager::SetBaseTime(kStart.Add(TimeSpan::FromSeconds(seconds)));
  }
  // One request built: its "req_notification", after the UI thread has caught up.
  std::optional<std::string> Request() {
    std::optional<std::string> field = Push()->GetRequestNotification();
    plugin.WaitUiThreadIdle();
    return field;
  }
};

TEST_F(PushTest, OffIsSentWithEveryRequestUntilConfirmed) {
  Push()->SetUserNotificationSetting(false);
  Push()->StartPushNotification();
  EXPECT_EQ(Request(), kOff);
  EXPECT_EQ(Request(), kOff);
  Push()->SetEndNotificationSend();
  EXPECT_EQ(Request(), std::nullopt);
  EXPECT_EQ(stored, std::vector<bool>{false});
  // The same choice again asks for it to be sent once more.
  Push()->SetUserNotificationSetting(false);
  EXPECT_EQ(Request(), kOff);
  plugin.WaitUiThreadIdle();
  // Switching off must never register the device for a token.
  for (const auto& call : plugin.Calls()) EXPECT_NE(call.name, "validateGCM");
}

TEST_F(PushTest, OnIsSentOnceTheTokenHasArrived) {
  plugin.SetPushScript({true, true, "tok-1"});
  Push()->SetUserNotificationSetting(true);
  Push()->StartPushNotification();
  plugin.WaitUiThreadIdle();
  EXPECT_EQ(Request(), std::nullopt) << "the first call only posts the token query";
  const std::string on = "{\"token\":\"tok-1\",\"isOn\":\"1\",\"req_use_gcm\":1}";
  EXPECT_EQ(Request(), on);
  EXPECT_EQ(Request(), on);
  Push()->SetEndNotificationSend();
  EXPECT_EQ(Request(), std::nullopt);
  EXPECT_EQ(stored, std::vector<bool>{true});
}

TEST_F(PushTest, NoTokenInTimeGivesUpInMemoryOnly) {
  struct Case {
    int seconds;
    bool still_waiting;
  };
  // The wait for a token includes its fifth second: at 5 the manager still waits, at 6 it has
  // given up and reads as off.
  for (const Case& c : {Case{0, true}, Case{5, true}, Case{6, false}}) {
    PushNotificationManager::FreeInstance();
    TimeManager::SetBaseTime(kStart);
    plugin.SetPushScript({true, false, ""});  // registration failed
    Push()->SetUserNotificationSetting(true);
    SecondsLater(c.seconds);
    EXPECT_EQ(Request(), std::nullopt) << c.seconds;
    EXPECT_EQ(Push()->IsTimingSendNotification(), c.still_waiting) << c.seconds;
    EXPECT_EQ(Push()->UserNotificationSetting(), c.still_waiting) << c.seconds;
  }
  EXPECT_TRUE(stored.empty()) << "the stored choice is not changed";
}

TEST_F(PushTest, AFailedQueryIsAskedAgain) {
  plugin.SetPushScript({false, false, ""});
  Push()->SetUserNotificationSetting(true);
  // Drops any query made while setting the choice, so just those of the two requests are counted.
  plugin.ClearCalls();
  Request();
  Request();
  int queries = 0;
  for (const auto& call : plugin.Calls()) queries += call.name == "IsGCMRegistDone";
  EXPECT_EQ(queries, 2);
}

}  // namespace
