#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/user/UserDataRecords.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"

// Who this device is to the server (user id, "uuid", "sv", "iv", takeover key), a few
// device-side marks, both kept in the local user file "data0001.dat" with its backup
// "data0002.dat", and the owner's headline status from the responses (memory only). One store
// for the whole process: it outlives the system resets.
//
// The files hold the account, so they are written owner-only and atomically and their
// contents are never logged. A file that exists but cannot be read (damaged, or enciphered
// under another password) is never written over: the next save moves it aside as
// "<name>.unreadable-<time>" and keeps it (EncipheredFilePair).
class UserData {
 public:
  static constexpr int32_t USER_DATA_VER_310 = 2;
  static constexpr std::string_view FILE_NAME = "data0001.dat";
  static constexpr std::string_view FILE_NAME_SUB = "data0002.dat";

  UserData() = delete;

  // The user-file password (16 letters and digits); a setting with a built-in default.
  static const std::string& DES_PASS();
  static void SetDesPass(std::string password);

  // --- account and file ---------------------------------------------------------------------
  // True when the account values are usable or no file exists; false when a file exists but
  // neither it nor the backup can be read (the store then keeps its defaults; the files stay).
  static bool LoadUserData_fromLoacalDB();
  // Writes both files; a failed write is logged and does not stop the other (the old file
  // stays whole). True when both were written.
  static bool UpdateUserData();
  // How a save of both files went. `kept`: the main file, which the next start reads first,
  // holds what memory holds; `error` the reasons of what was not written (with the paths).
  struct SaveResult {
    bool kept = false;
    bool complete = false;
    std::string error;
  };
  static SaveResult SaveUserData();
  // The tab-separated account record of the login or transfer response, in memory only. False
  // (logged) when it is short or a number field is not a number: nothing changed.
  static bool ApplyUserData_fromResponseStr(std::string_view text);
  // The same, then saved. Also false when the save failed: the account is then held in memory
  // only, and the caller must not treat it as kept on the device.
  static bool SetUserData_fromResponseStr(std::string_view text);
  // The same from a dictionary with the record's keys (all required).
  static bool SetUserData_fromMetaData(const Dict& data);
  static void DeleteUserData();
  // Every value back to its class default; the files stay (a new account, tests).
  static void ResetToDefaults();
  static bool IsExistUserData() { return F()._user_id != -1; }
  static bool IsReadUserData() { return IsExistUserData(); }
  static std::string GetFileName();
  static std::string GetFileNameSub();
  static int32_t GetUserId() { return F()._user_id; }
  static const std::string& GetUUId() { return F()._uuid; }
  static const std::string& GetSv() { return F()._sv; }
  static const std::string& GetIv() { return F()._iv; }
  static const std::string& GetTakeOverKey() { return F()._takeover_key; }

  // --- owner status -------------------------------------------------------------------------
  // The tab-separated status record ("user_data2"); false (logged, nothing changed) when it
  // is short or a field is not a number.
  static bool UpdateUserDataFromServerRes(std::string_view text);
  static bool UpdSetUserData(const Dict& data);
  static const std::string& GetOwnerName() { return F()._owner_name; }
  static void SetOwnerName(std::string name) { F()._owner_name = std::move(name); }
  static const std::string& GetTeamName() { return F()._team_name; }
  static void SetTeamName(std::string name) { F()._team_name = std::move(name); }
  static int32_t GetOwnerLv();
  static int32_t GetUserExp() { return F()._exp; }
  static int64_t GetGold() { return F()._gold; }
  static std::string GetFanPointStr();
  static Dict GetMotivation();
  static int32_t GetMotivationNow(bool /*unused*/ = false) { return F()._motivation_now; }
  static int32_t GetMotivationMax(bool /*unused*/ = false) { return F()._motivation_max; }
  // "yyyy-MM-dd HH:mm:ss", none while no point is due.
  static std::optional<std::string> GetMotivationTime();
  // Regains the points due by now, one per interval (REC_ACT_TIME_INTERVAL).
  static void UpdateMotivation();

  // --- device-side values (the setters that say "saves" write the files at once and give
  // UpdateUserData's result; the value stays set in memory either way) --------------------
  static int32_t GetOpeningStep() { return F()._opening_step; }
  static void SetOpeningStep(int32_t step);
  static bool IsOpeningStepUpdate() { return F()._isOpeningStepUpdate; }
  static void SetOpeningStepUpdate(bool waiting) { F()._isOpeningStepUpdate = waiting; }
  static bool GetNotificationSetting() { return F()._isNotificationOn; }
  static bool SetNotificationSetting(bool on);  // saves
  static bool GetReadConstitutionFlag() { return F()._read_constitution; }
  static bool SetReadConstitutionFlag(bool read);  // saves
  static const std::string& getBootTime() { return F()._boot_time; }
  static bool setBootTime(std::string boot_time);  // saves
  static DateTime getViewInfoDatetime() { return F()._view_info_datetime; }
  static bool setViewInfoDatetime(DateTime time);  // saves
  static DateTime GetGotoMyStamemNextTime() { return F()._gotoMyStamemNextTime; }
  static bool SetGotoMyStamemNextTime(DateTime time);  // saves
  static bool GetMinigameRewardFlag() { return F()._get_minigame_reward; }
  static bool SetGetMinigameRewardFlag(bool received);  // saves
  static bool GetMinigameFlag() { return F()._get_minigame_flg; }
  static void SetGetMinigameFlag(bool played) { F()._get_minigame_flg = played; }
  static int32_t getMinigameNHeart() { return F()._get_minigame_nheart; }
  static void setMinigameNHeart(int32_t hearts) { F()._get_minigame_nheart = hearts; }
  // The hearts of the download mini game the login sends ("get_vheart"; kept in memory).
  static int32_t getMinigameVHeart() { return F()._get_minigame_vheart; }
  static void setMinigameVHeart(int32_t hearts) { F()._get_minigame_vheart = hearts; }
  static int32_t getMinigameScore() { return F()._get_minigame_score; }
  static void setMinigameScore(int32_t score) { F()._get_minigame_score = score; }
  static BigBannerData& GetBigBannerData() { return F()._bigBannerData; }
  static bool GetLoginBonusFlag() { return F()._isHaveLoginBonus; }
  static void SetLoginBonusFlag(bool waiting) { F()._isHaveLoginBonus = waiting; }
  static DateTime GetNextLoginBonusDate();
  static void SetNextLoginBonusDate(DateTime date) { F()._dateLastLoginBonus = date; }
  // The loading tips, id text -> tip. The master-data thread reloads them while the main
  // thread draws from them, so the table is only ever replaced whole, under a lock: a reader
  // keeps the table it got, never a half-filled one.
  using TipsTable = std::shared_ptr<const Dict>;
  static TipsTable getTipsList();  // never null
  static void initTipsList();
  // Adds one tip; false (logged) when the id already has a tip.
  static bool setTipsList(int32_t id, std::string text);
  static void replaceTipsList(Dict tips);
  // Adds a tip to a table being built; false (logged) when the id already has a tip.
  static bool AddTip(Dict& tips, int32_t id, std::string text);
  static LeagueUserSettingDataI& GetLeagueUserSettingDataI() {
    return F()._league_user_setting_data_i;
  }
  static void SetLeagueUserSettingDataI(LeagueUserSettingDataI data) {
    F()._league_user_setting_data_i = data;
  }
  // From the league settings of the user-data cache (not the record held here).
  static UNIFORM_COLOR_TYPE GetLeagueSelectUnifromColorType();

  // "league_state" of UpdSetUserData goes to the game manager, which installs this.
  static void SetLeagueStateReceiver(std::function<void(int32_t)> receiver);

 private:
  static void ApplyFile(const Dict& data);
  static void ApplyPushSetting();
  static Dict CreateFileDictionary();

  static constexpr int64_t kViewInfoDefaultTicks = 635556672000000000;  // 2015-01-01 00:00:00
  // The fields in declaration order, with their values at class initialisation.
  struct Fields {
    int32_t _user_id = -1;
    std::string _uuid;
    std::string _sv;
    std::string _iv;
    std::string _takeover_key;
    int32_t _opening_step = 0;
    bool _isNotificationOn = false;
    BigBannerData _bigBannerData;
    DateTime _gotoMyStamemNextTime;
    std::string _owner_name;
    int32_t _owner_lv = -1;
    std::string _team_name;
    int32_t _motivation_now = 99;
    int32_t _motivation_max = 99;
    DateTime _motivation_time;
    bool _isValidMotivationTime = false;
    int64_t _gold = -1;
    int32_t _exp = -1;
    int32_t _fan_point = -1;
    LeagueUserSettingDataI _league_user_setting_data_i;
    bool _isOpeningStepUpdate = false;
    bool _isHaveLoginBonus = false;
    std::optional<DateTime> _dateLastLoginBonus;  // game time of first use
    bool _read_constitution = false;
    std::string _boot_time;
    DateTime _view_info_datetime = DateTime::FromTicks(kViewInfoDefaultTicks);
    bool _get_minigame_reward = false;
    bool _get_minigame_flg = false;
    int32_t _get_minigame_nheart = 0;
    int32_t _get_minigame_vheart = 0;
    int32_t _get_minigame_score = 0;
  };
  static Fields& F();
};
