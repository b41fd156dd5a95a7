/*
 * Decides for each kind of home notice whether it is due and shows it until it is over. The queue
 * calls CanStart and, on true, awaits NotificationCoroutine directly afterwards, so what CanStart
 * stores or changes is what the routine shows. The animated kinds go through NoticePlay and end
 * with the animation, while the window kinds hand out a close callback and wait for it. Kinds that
 * mark themselves as shown do so before they play, so a notice cut short by the end of the scene
 * does not come again.
 */
#include "home/notification/Notifications.h"

#include <map>
#include <memory>

#include "core/game/GameMgr.h"
#include "data/expedition/ExditionUserData.h"
#include "data/flags/LocalFlags.h"
#include "data/object/ObjectData.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/BigBannerDataMManager.h"
#include "home/notification/NoticePlay.h"
#include "home/scene/OwnerRoomVer5Manager.h"

namespace OwnerRoomVer5 {

namespace {

constexpr const char* kManageNotice = "Prefabs/OwnerRoom/Notification/NotificationManage";
constexpr const char* kExpeditionNotice = "Prefabs/OwnerRoom/Notification/NotificationExpedition";
constexpr const char* kScenarioNotice = "Prefabs/OwnerRoom/Notification/NotificationScenario";
constexpr const char* kRentalNotice = "Prefabs/OwnerRoom/Notification/NotificationRentalReward";

// May be null while no expedition data is held, so callers test it.
std::shared_ptr<GameLib::ExpeditionData::ExditionUserData> Expedition() {
  return GameLib::UserDataManager::GetInstance()->Get<GameLib::ExpeditionData::ExditionUserData>(
      GameLib::UserDataManager::DataType::EXPEDITION);
}

// A construction whose start is set and whose last reported remaining seconds are 0 or less.
bool IsConstructionDone(const std::string& start, const std::string& rest) {
  if (start.empty()) return false;
  // A rest of "0" or "-5" is done and "30" is not. Text that is no number counts as still running,
  // and is logged unless it is empty, so a bad value never raises a level.
  const std::optional<int64_t> seconds = NumberText::ParseInt64(rest);
  if (!seconds) {
    if (!rest.empty()) engine::LogWarning("home: facility remaining time \"" + rest + "\"");
    return false;
  }
  return *seconds <= 0;
}

}  // namespace

bool NotificationInfomation::CanStart() {
  // Only equality counts: a stored boot date with any other text than today's makes the list due.
  return UserData::getBootTime() != TimeManager::GetNowTime("yyyyMMdd");
}

engine::Routine NotificationInfomation::NotificationCoroutine() {
  // Opening the list marks the notices seen and today as the boot date.
  MenuVer5* menu = MenuVer5::Find();
  if (!menu) {
    engine::LogWarning("home: no menu to open the notices");
    co_return;
  }
  // The flag is shared with the callback because the callback may come after this routine was
  // stopped and its frame is gone. The other window kinds below use the same pattern.
  const auto closed = std::make_shared<bool>(false);
  menu->OpenInfomation([closed] { *closed = true; });
  auto until_closed = engine::WaitUntil{[closed] { return *closed; }};
  co_await until_closed;
}

bool NotificationManage::CanStart() {
  // The same object may be tested once a second, so the results of the last test must not carry
  // over.
  _isLvUp = false;
  _isRelease = false;
  const auto info = UserInfo::GetInstance();
  // Both maps are taken before any level changes, so the blocks below judge by the state at the
  // start of the test. Only their sizes are compared: with 1 entry now and 2 when each level is
  // one higher, something more opens.
  const std::map<int32_t, int32_t> open = GameLib::GameMgr::GetManageBuildReleaseData(
      info->ManageCompanyLv, info->ManageStadiumLv, info->ManageClubhouseLv);
  const std::map<int32_t, int32_t> next = GameLib::GameMgr::GetManageBuildReleaseData(
      info->ManageCompanyLv + 1, info->ManageStadiumLv + 1, info->ManageClubhouseLv + 1);
  const bool opens_more = open.size() != next.size();
  if (IsConstructionDone(info->ManageStadiumStartTime, info->ManageStadiumRestTime)) {
    _isLvUp = true;
    ++info->ManageStadiumLv;
    // An empty start time makes IsConstructionDone false from now on; without this the level would
    // rise again at each test.
    info->ManageStadiumStartTime.clear();
    // A finished stadium opens the company while one entry is open, and a finished company opens
    // the clubhouse while two are. As `open` does not change in between, one test opens at most
    // one of them, even if both constructions end together.
    if (opens_more && open.size() == 1) {
      info->ManageCompanyLv = 1;
      _isRelease = true;
    }
  }
  if (IsConstructionDone(info->ManageCompanyStartTime, info->ManageCompanyRestTime)) {
    _isLvUp = true;
    ++info->ManageCompanyLv;
    info->ManageCompanyStartTime.clear();
    if (opens_more && open.size() == 2) {
      info->ManageClubhouseLv = 1;
      _isRelease = true;
    }
  }
  // The last facility in the chain: its end raises its own level and opens nothing further.
  if (IsConstructionDone(info->ManageClubhouseStartTime, info->ManageClubhouseRestTime)) {
    _isLvUp = true;
    ++info->ManageClubhouseLv;
    info->ManageClubhouseStartTime.clear();
  }
  return _isLvUp || _isRelease;
}

engine::Routine NotificationManage::NotificationCoroutine() {
  NoticePlay::EnableBackKey(false);
  const engine::ObjRef<engine::SceneObject> notice = NoticePlay::Show(kManageNotice);
  // The finished construction first, then the facility it opened; each plays anew.
  for (const auto& [shown, text] : {std::pair{_isLvUp, kLvUpText}, {_isRelease, kReleaseText}}) {
    // Tested in each round, since the notice may be missing from the start or destroyed while the
    // first text played.
    if (!shown || !notice) continue;
    NoticePlay::SetText(notice.get(), text);
    engine::Routine play = NoticePlay::PlayThreeTimes(notice.get());
    co_await play;
    // PlayThreeTimes switches the object on again, and this off and on lets the second text play
    // from its beginning.
    if (notice) notice->SetActive(false);
  }
  if (notice) engine::Destroy(notice.get());
  NoticePlay::EnableBackKey(true);
}

bool NotificationExpedition::CanStart() {
  const auto expedition = Expedition();
  if (!expedition || expedition->IsNotificationEnd() || !expedition->IsNowExpedition() ||
      !expedition->_endTime)
    return false;
  // The end must lie in the past: at the exact end time the difference is 0 and the notice waits
  // for a later test.
  return (TimeManager::GetNowDateTime() - *expedition->_endTime).WholeSeconds() > 0;
}

engine::Routine NotificationExpedition::NotificationCoroutine() {
  // Marked before anything is shown, so the footer refreshes with the mark in place and the timed
  // list, which may hold this kind too, does not announce the same expedition twice.
  if (const auto expedition = Expedition()) expedition->SetNotificationEndOn();
  if (MenuVer5* menu = MenuVer5::Find())
    if (MenuFooter* footer = menu->GetMenuFooter()) footer->UpdateNotification();
  engine::Routine play = NoticePlay::ShowAndPlay(kExpeditionNotice, "");
  co_await play;
}

bool NotificationScenario::CanStart() {
  return LocalFlags::GetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE);
}

engine::Routine NotificationScenario::NotificationCoroutine() {
  // The flag is spent first, so each release is announced once.
  LocalFlags::SetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE, false);
  engine::Routine play = NoticePlay::ShowAndPlay(kScenarioNotice, kText);
  co_await play;
}

// Reads the last entry only: "1,20,1|2,50,3" gives type 2, id 50 and count 3. Fewer than three
// fields or a field that is no number returns false and leaves `reward` untouched; fields after
// the third are ignored.
bool NotificationRentalReward::ReadReward(const std::string& rewards, Reward& reward) {
  const std::vector<std::string> entries = Common::SplitText(rewards, "|");
  if (entries.empty()) return false;
  const std::vector<std::string> fields = Common::SplitText(entries.back(), ",");
  if (fields.size() < 3) return false;
  const auto type = NumberText::ParseInt32(fields[0]);
  const auto id = NumberText::ParseInt32(fields[1]);
  const auto count = NumberText::ParseInt64(fields[2]);
  if (!type || !id || !count) return false;
  reward = {*type, *id, *count, ""};
  // An unknown object still counts as read; its name stays empty and the notice shows only the
  // count, such as "x3".
  if (const auto object = GameLib::GameMgr::GetObjectData2(*type, *id, *count, -1, 10000))
    reward.name = object->_object_name.value_or("");
  return true;
}

bool NotificationRentalReward::CanStart() {
  const auto info = UserInfo::GetInstance();
  return info->rental_reward_read_flg == 0 && !info->rental_reward_data.empty();
}

engine::Routine NotificationRentalReward::NotificationCoroutine() {
  const auto info = UserInfo::GetInstance();
  // Set before the list is read, so an entry that does not read is logged once and not tried again
  // at the next test.
  info->rental_reward_read_flg = 1;
  Reward reward;
  if (!ReadReward(info->rental_reward_data, reward)) {
    engine::LogWarning("home: rental reward \"" + info->rental_reward_data + "\" does not read");
    co_return;
  }
  NoticePlay::EnableBackKey(false);
  const engine::ObjRef<engine::SceneObject> notice = NoticePlay::Show(kRentalNotice);
  if (notice) {
    engine::SceneObject* icon_obj = notice->FindDeep("Icon");
    if (auto* icon = icon_obj ? icon_obj->GetComponent<ObjectIcon>() : nullptr) {
      // Type 1 takes a character icon; every other type is shown as an item.
      icon->SetIcon(reward.type == 1 ? ObjectIcon::TYPE::CHARA : ObjectIcon::TYPE::ITEM,
                    ObjectIcon::SIZE::SIZE_96, reward.id, 0, 0, ObjectIcon::FRAME::NOT_TOUCH);
    }
    NoticePlay::SetText(notice.get(), reward.name + "x" + std::to_string(reward.count));
  }
  engine::Routine play = NoticePlay::PlayThreeTimes(notice.get());
  co_await play;
  if (notice) engine::Destroy(notice.get());
  NoticePlay::EnableBackKey(true);
}

bool NotificationCode::CanStart() {
  return GameLib::GameMgr::GetInstance()->GetCodeDataNum(false) >= 1;
}

engine::Routine NotificationCode::NotificationCoroutine() {
  const auto closed = std::make_shared<bool>(false);
  // False means that no window opened, so no close callback is waited for and the queue goes on.
  if (!HomeHooks::Get().ShowCodeResultNotice([closed] { *closed = true; })) co_return;
  auto until_closed = engine::WaitUntil{[closed] { return *closed; }};
  co_await until_closed;
}

bool NotificationReview::CanStart() {
  return UserInfo::GetInstance()->ReviewFlg == 1;
}

engine::Routine NotificationReview::NotificationCoroutine() {
  const auto closed = std::make_shared<bool>(false);
  if (!HomeHooks::Get().ShowReviewRequest([closed] { *closed = true; })) co_return;
  auto until_closed = engine::WaitUntil{[closed] { return *closed; }};
  co_await until_closed;
}

engine::Routine NotificationPresentBox::NotificationCoroutine() {
  const auto closed = std::make_shared<bool>(false);
  // CanStart is true at every visit, so the hook judges by the count whether to warn. It has to
  // call back even when it shows nothing, or the queue stops here.
  HomeHooks::Get().OpenPresentBoxWarning(UserInfo::GetInstance()->PresentGeneralNum,
                                         [closed] { *closed = true; });
  auto until_closed = engine::WaitUntil{[closed] { return *closed; }};
  co_await until_closed;
}

bool NotificationBigBanner::CanStart() {
  MenuVer5* menu = MenuVer5::Find();
  const BigBannerDataMManager* table =
      menu ? menu->GetMenuDataManager().GetBigBannerDataMManager() : nullptr;
  if (!table || table->GetCount() < 1) return false;
  BigBannerData& state = UserData::GetBigBannerData();
  // Brought up to the present time first, because the looked and no-look-today answers below are
  // read from it.
  state.Update(TimeManager::GetNowDateTime());
  if (!state.IsLooked() && !state.IsNoLookToday()) return true;
  // Even after the player has looked or asked for a day's rest, a banner that starts after the
  // state's update time opens the window again.
  return !table->GetBigBannerDataMListByStartTimeIsAfterDateTime(state.GetUpdateTime()).empty();
}

engine::Routine NotificationBigBanner::NotificationCoroutine() {
  MenuVer5* menu = MenuVer5::Find();
  if (!menu) co_return;
  const auto closed = std::make_shared<bool>(false);
  menu->OpenMenuWindowBanner([closed] { *closed = true; });
  auto until_closed = engine::WaitUntil{[closed] { return *closed; }};
  co_await until_closed;
}

}  // namespace OwnerRoomVer5
