#pragma once

// The nine kinds of the home's notification queue, in queue order: the notice list once a
// calendar day, finished club facilities, a finished expedition, new scenarios, the rental
// reward, unread code results, the review request, a nearly full present box, the big banners.

#include <cstdint>
#include <string>

#include "home/notification/NotificationBase.h"

namespace OwnerRoomVer5 {

class NotificationInfomation : public NotificationBase {
 public:
  bool CanStart() override;
  // Ends when the menu's notice list closes (its close callback may come after the visit).
  engine::Routine NotificationCoroutine() override;
};

// Applies each finished construction as it tests (stadium, company, clubhouse): the level
// rises locally, the start time clears, so each is announced once.
class NotificationManage : public NotificationBase {
 public:
  static constexpr const char* kLvUpText = "New Company Facility Unlocked!";
  static constexpr const char* kReleaseText = "Company Facility Completed!";
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
  bool IsLvUp() const { return _isLvUp; }
  bool IsRelease() const { return _isRelease; }

 private:
  bool _isLvUp = false;
  bool _isRelease = false;
};

class NotificationExpedition : public NotificationBase {
 public:
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
};

class NotificationScenario : public NotificationBase {
 public:
  static constexpr const char* kText = "New Scenarios Unlocked!";
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
};

class NotificationRentalReward : public NotificationBase {
 public:
  // The last entry of the reward list "type,id,count|...": its icon kind, id, count and name.
  struct Reward {
    int32_t type = 0;
    int32_t id = 0;
    int64_t count = 0;
    std::string name;
  };
  static bool ReadReward(const std::string& rewards, Reward& reward);
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
};

class NotificationCode : public NotificationBase {
 public:
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
};

class NotificationReview : public NotificationBase {
 public:
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
};

class NotificationPresentBox : public NotificationBase {
 public:
  bool CanStart() override { return true; }
  engine::Routine NotificationCoroutine() override;
};

class NotificationBigBanner : public NotificationBase {
 public:
  bool CanStart() override;
  engine::Routine NotificationCoroutine() override;
};

}  // namespace OwnerRoomVer5
