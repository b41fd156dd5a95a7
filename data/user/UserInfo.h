#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/time/DateTime.h"
#include "foundation/singleton/Singleton.h"

class ScoutPass;

// The badge counts and notices of the home screen and menus while the game runs: presents,
// unread stories, challenges, friend limits, notices, club facilities, the rental reward, the
// released stories and the injured players. Nothing is stored on the device; responses that
// carry "user_info" refresh it, and a few screens change single values. Main thread only.
class UserInfo : public Singleton<UserInfo> {
 public:
  // Number of tab-separated fields of the "user_info" record (field 0 is not read).
  static constexpr std::size_t USER_INFO_FIELDS = 14;

  // The injury end of each injured card of the player, the cards asked afresh (the game
  // manager installs it; kept across resets). Without it nobody is injured.
  using InjuryEndsSource = std::function<std::vector<DateTime>()>;
  static void SetInjuryEndsSource(InjuryEndsSource source);

  UserInfo();

  // The "user_info" record: fields 1 to 13 as 32-bit integers. False (logged, nothing
  // changed) when it has fewer fields or one is not an integer.
  bool SetUserInfo(std::string_view text);
  // "release_adv": story ids joined by "|".
  void SetReleaseAdv(std::string_view text);
  // Both information times to the current game time (the system reset runs it).
  void Init();
  void SetInjuryPlayerNumDusty() { _isInjuryNumDusty = true; }
  // The scout pass of the cached duration passes; null when the player has none.
  std::shared_ptr<ScoutPass> ScoutPassInst() const;
  // Recounted first when marked stale or when the earliest injury end has come.
  int32_t injuryPlayerNum();

  int32_t PresentNum = 0;
  int32_t PresentGeneralNum = 0;
  int32_t PresentAdministrationNum = 0;
  int32_t FriendMaxNum = 0;
  int32_t FriendOffsetNum = 0;
  int32_t notYetReadScenarioNum = 0;
  int32_t notYetReadCaptainScenarioNum = 0;
  int32_t challengeNum = 0;
  int32_t InformationNum = 0;
  DateTime LastSawInformationTime;
  DateTime LocalCacheValidTime;
  int32_t VipLv = 0;
  int32_t rental_reward_read_flg = 0;
  std::string rental_reward_data;
  int32_t ManageCompanyLv = 0;
  int32_t ManageStadiumLv = 0;
  int32_t ManageClubhouseLv = 0;
  std::string ManageCompanyStartTime;
  std::string ManageStadiumStartTime;
  std::string ManageClubhouseStartTime;
  std::string ManageCompanyRestTime;
  std::string ManageStadiumRestTime;
  std::string ManageClubhouseRestTime;
  std::vector<std::string> ReleaseAdv;
  int32_t VoteStartFlg = 0;
  bool OpenSkillMixerFlg = false;
  int32_t BingoNum = 0;
  int32_t ReviewFlg = 0;

 private:
  void updateinjuryPlayerNum();

  DateTime _nextRecoveryTime;
  bool _isInjuryNumDusty = true;
  int32_t _injuryNum = 0;
};
