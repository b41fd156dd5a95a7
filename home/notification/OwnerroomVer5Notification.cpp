/*
 * Runs the notices of one visit strictly one after another, since each routine is awaited before
 * the next kind is tested. The first list is worked through once and freed, then the timed list is
 * polled for as long as the routine lives. Both lists are fixed in the constructor, so a
 * construction or expedition begun later in the visit is not polled.
 */
#include "home/notification/OwnerroomVer5Notification.h"

#include "data/expedition/ExditionUserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "home/notification/Notifications.h"

namespace OwnerRoomVer5 {

namespace {

constexpr float kRetestSeconds = 1.0f;

bool IsConstructionRunning() {
  const auto info = UserInfo::GetInstance();
  return !info->ManageStadiumStartTime.empty() || !info->ManageCompanyStartTime.empty() ||
         !info->ManageClubhouseStartTime.empty();
}

bool IsExpeditionRunning() {
  const auto expedition =
      GameLib::UserDataManager::GetInstance()->Get<GameLib::ExpeditionData::ExditionUserData>(
          GameLib::UserDataManager::DataType::EXPEDITION);
  return expedition && expedition->IsNowExpedition();
}

template <class... Kind>
OwnerroomVer5Notification::Kinds Make() {
  // The fold pushes in the order of the template arguments, so that order is the queue order.
  OwnerroomVer5Notification::Kinds kinds;
  (kinds.push_back(std::make_unique<Kind>()), ...);
  return kinds;
}

}  // namespace

OwnerroomVer5Notification::OwnerroomVer5Notification()
    : _notificationClsList(
          Make<NotificationInfomation, NotificationManage, NotificationExpedition,
               NotificationScenario, NotificationRentalReward, NotificationCode, NotificationReview,
               NotificationPresentBox, NotificationBigBanner>()) {
  if (IsConstructionRunning())
    _timeUpdateNotificationClsList.push_back(std::make_unique<NotificationManage>());
  if (IsExpeditionRunning())
    _timeUpdateNotificationClsList.push_back(std::make_unique<NotificationExpedition>());
}

OwnerroomVer5Notification::OwnerroomVer5Notification(Kinds once, Kinds timed)
    : _notificationClsList(std::move(once)), _timeUpdateNotificationClsList(std::move(timed)) {}

engine::Routine OwnerroomVer5Notification::Run(NotificationBase& kind) {
  // Tested only when its turn comes, so a kind sees what the notices before it have changed.
  if (!kind.CanStart()) co_return;
  engine::Routine shown = kind.NotificationCoroutine();
  co_await shown;
}

engine::Routine OwnerroomVer5Notification::UpdateCoroutine() {
  for (const auto& kind : _notificationClsList) {
    engine::Routine run = Run(*kind);
    co_await run;
  }
  _notificationClsList.clear();
  _isOncePassDone = true;
  if (_timeUpdateNotificationClsList.empty()) co_return;
  // Has no end of its own; the home stops the routine by name. The second is counted after the
  // last notice closed, so a long notice delays the next test.
  for (;;) {
    co_await engine::WaitSeconds{kRetestSeconds};
    for (const auto& kind : _timeUpdateNotificationClsList) {
      engine::Routine run = Run(*kind);
      co_await run;
    }
  }
}

}  // namespace OwnerRoomVer5
