/*
 * Holds the player's account, status and device settings in one static record and keeps part of it
 * in an enciphered pair of user files. A load passes through ParseUserFile and ApplyFile; a save
 * goes from CreateFileDictionary to both files. Server replies update the record by position or by
 * key, and the device setters write the files at once. Motivation recovers on the local clock
 * whenever UpdateMotivation is called. The tips table stands apart behind its own lock, as an
 * immutable snapshot that is replaced whole.
 */
#include "data/user/UserData.h"

#include <cmath>
#include <mutex>

#include "data/Def.h"
#include "data/user/UserDataManager.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/EncipheredFilePair.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"
#include "net/device/PushNotificationManager.h"

namespace {

// Dates are saved in this form, which ParseFileDate must keep reading.
constexpr std::string_view kFileDateFormat = "MM/dd/yyyy HH:mm:ss";
constexpr int32_t kDefaultRecoveryInterval = 300;

std::string& Password() {
  static std::string password = "Pitch7203UsrFile";
  return password;
}

// Held inside a function so that it is constructed at first use, whatever the order in which
// static objects start.
std::function<void(int32_t)>& LeagueStateReceiver() {
  static std::function<void(int32_t)> receiver;
  return receiver;
}

// The written form month/day/year hour:minute:second, then the clock's own forms.
std::optional<DateTime> ParseFileDate(std::string_view text) {
  // "03/15/2020 09:05:07" fills parts with 3, 15, 2020, 9, 5, 7, which go to FromParts as year
  // 2020, month 3, day 15 and then the time.
  int parts[6] = {};
  int count = 0;
  std::size_t i = 0;
  const char separators[] = {'/', '/', ' ', ':', ':'};
  while (count < 6 && i < text.size()) {
    std::size_t digits = 0;
    int value = 0;
    // Four digits at most keep the value within 9999, so it cannot overflow; a fifth digit then
    // fails the separator test.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0) break;
    parts[count++] = value;
    if (count < 6) {
      if (i >= text.size() || text[i] != separators[count - 1]) break;
      ++i;
    }
  }
  // Both conditions are needed: six parts with text left over are not taken as a date.
  if (count == 6 && i == text.size()) {
    return DateTime::FromParts(parts[2], parts[0], parts[1], parts[3], parts[4], parts[5]);
  }
  // A text with a slash was meant for the form above, so it is refused and not tried against the
  // clock's forms.
  if (text.find('/') != std::string_view::npos) return std::nullopt;
  return TimeManager::TryString2DateTime(text);
}

// A mark of the file: malformed values keep the default (logged by key, never the value).
DateTime FileDate(const Dict& data, std::string_view key, DateTime absent) {
  const Value* value = data.Find(key);
  if (!value || value->IsNull()) return absent;
  if (std::optional<DateTime> parsed = ParseFileDate(value->ToText())) return *parsed;
  engine::LogError("UserData: \"" + std::string(key) + "\" of the user file is not a date");
  return absent;
}

// A typed mark through CastMethod; a malformed value keeps the default.
template <class T, class Read>
T FileMark(const Dict& data, std::string_view key, T absent, Read read, const char* expected) {
  // Each mark gets a status of its own, so one malformed value costs only that mark and not the
  // rest of the file.
  ReadStatus status;
  const T v = read(data, key, absent, status);
  if (status) return v;
  engine::LogError("UserData: \"" + std::string(key) + "\" of the user file is not " + expected);
  return absent;
}

bool FileBool(const Dict& data, std::string_view key, bool absent) {
  return FileMark(data, key, absent, CastMethod::GetBoolean, "a boolean");
}

int32_t FileInt(const Dict& data, std::string_view key, int32_t absent) {
  return FileMark(data, key, absent, CastMethod::GetInt, "an integer");
}

// The account keys that a usable file must hold.
bool HasAccount(const Dict& data) {
  // These four may be empty texts, but not missing or null; user_id must also parse as a number,
  // on which ApplyFile relies.
  for (std::string_view key : {"uuid", "sv", "iv", "takeover_key"}) {
    const Value* value = data.Find(key);
    if (!value || value->IsNull()) return false;
  }
  const Value* user_id = data.Find("user_id");
  return user_id && NumberText::ParseInt32(user_id->ToText()).has_value();
}

std::optional<Dict> ParseUserFile(std::string_view plain) {
  std::optional<Dict> data = Common::JsonData2DictionaryEx(plain);
  if (!data || !HasAccount(*data)) return std::nullopt;
  return data;
}

// Built anew for each use, so it takes the current paths and password. The last argument gives the
// pair the same test of usable content that the load applies.
EncipheredFilePair UserFiles() {
  return EncipheredFilePair(
      "UserData", {UserData::GetFileName(), UserData::FILE_NAME},
      {UserData::GetFileNameSub(), UserData::FILE_NAME_SUB}, UserData::DES_PASS(),
      [](std::string_view plain) { return ParseUserFile(plain).has_value(); });
}

}  // namespace

UserData::Fields& UserData::F() {
  static Fields fields;
  return fields;
}

const std::string& UserData::DES_PASS() {
  return Password();
}
void UserData::SetDesPass(std::string password) {
  Password() = std::move(password);
}

void UserData::SetLeagueStateReceiver(std::function<void(int32_t)> receiver) {
  LeagueStateReceiver() = std::move(receiver);
}

std::string UserData::GetFileName() {
  return Common::GetLocalFilePath(FILE_NAME);
}
std::string UserData::GetFileNameSub() {
  return Common::GetLocalFilePath(FILE_NAME_SUB);
}

// Resets memory only; the user files stay as they are until the next save.
void UserData::ResetToDefaults() {
  F() = Fields();
  initTipsList();
}

// --- account and file ------------------------------------------------------------------------

bool UserData::LoadUserData_fromLoacalDB() {
  // The layers below reach the store through these.
  PushNotificationManager::SetChoiceStore([](bool on) { SetNotificationSetting(on); });
  Common::SetUserIdProvider([] { return GetUserId(); });

  // Set before the read because it has to hold when there is no file, or when the file carries no
  // usable choice.
  F()._isNotificationOn = true;
  const EncipheredFilePair::ReadResult read = UserFiles().Read();
  // No file is a normal first start: the load succeeds with the values in memory, and the push
  // choice still has to be applied.
  if (read.found == EncipheredFilePair::Found::kNoFile) {
    ApplyPushSetting();
    return true;
  }
  std::optional<Dict> data;
  if (read.found != EncipheredFilePair::Found::kUnreadable) data = ParseUserFile(read.plain);
  // Files that exist but cannot be used give false, with the account fields unchanged, so the
  // caller can tell this from a first start.
  if (!data) return false;
  ApplyFile(*data);
  return true;
}

void UserData::ApplyFile(const Dict& data) {
  Fields& f = F();
  // A file without "ver" counts as version 1, so its notification setting is not read.
  const int32_t version = FileInt(data, "ver", 1);
  // Dereferenced without a test because ParseUserFile lets through only files whose user_id
  // parses; a new caller must keep that precondition.
  f._user_id = *NumberText::ParseInt32(data["user_id"].ToText());
  f._uuid = data["uuid"].ToText();
  f._sv = data["sv"].ToText();
  f._iv = data["iv"].ToText();
  f._takeover_key = data["takeover_key"].ToText();
  f._read_constitution = FileBool(data, "read_constitution", false);
  f._get_minigame_reward = FileBool(data, "gat_minigame_reward", false);
  f._get_minigame_flg = FileBool(data, "gat_minigame_flg", false);
  f._get_minigame_nheart = FileInt(data, "get_minigame_nheart", 0);
  f._get_minigame_score = FileInt(data, "get_minigame_score", 0);
  // The choice is taken only from a file of exactly this version; otherwise the value set before
  // the load stands.
  if (version == USER_DATA_VER_310 && data.Contains("notification_setting")) {
    f._isNotificationOn = FileBool(data, "notification_setting", true);
  }
  const Value* boot_time = data.Find("boot_time");
  f._boot_time = boot_time ? boot_time->ToText() : std::string();
  f._view_info_datetime =
      FileDate(data, "view_info_datetime", DateTime::FromTicks(kViewInfoDefaultTicks));
  // Has to follow the notification choice above, since it passes that value on to the push
  // manager.
  ApplyPushSetting();
  f._bigBannerData.Init(FileDate(data, "big_banner_datetime", TimeManager::GetNowDateTime()),
                        FileBool(data, "big_banner_no_look_today_flg", false));
  f._gotoMyStamemNextTime =
      FileDate(data, "goto_my_stamem_next_time", *DateTime::FromParts(2010, 1, 1));
}

// The setting is handed over in both cases, but push is started only when it is on.
void UserData::ApplyPushSetting() {
  auto push = PushNotificationManager::GetInstance();
  push->SetUserNotificationSetting(F()._isNotificationOn);
  if (F()._isNotificationOn) push->StartPushNotification();
}

// Must mirror ApplyFile: a key written here and not read there, or the reverse, loses its value at
// the next start.
Dict UserData::CreateFileDictionary() {
  const Fields& f = F();
  Dict d;
  d.Set("user_id", f._user_id);
  d.Set("uuid", f._uuid);
  d.Set("sv", f._sv);
  d.Set("iv", f._iv);
  d.Set("takeover_key", f._takeover_key);
  d.Set("ver", USER_DATA_VER_310);
  d.Set("notification_setting", f._isNotificationOn);
  d.Set("read_constitution", f._read_constitution);
  // The "gat_" spelling is part of the file format and matches the reading side; changing it would
  // drop values already saved.
  d.Set("gat_minigame_reward", f._get_minigame_reward);
  d.Set("gat_minigame_flg", f._get_minigame_flg);
  d.Set("get_minigame_nheart", f._get_minigame_nheart);
  d.Set("get_minigame_score", f._get_minigame_score);
  d.Set("boot_time", f._boot_time);
  d.Set("view_info_datetime", f._view_info_datetime.Format(kFileDateFormat));
  d.Set("big_banner_datetime", f._bigBannerData.GetUpdateTime().Format(kFileDateFormat));
  d.Set("big_banner_no_look_today_flg", f._bigBannerData.IsNoLookToday());
  d.Set("goto_my_stamem_next_time", f._gotoMyStamemNextTime.Format(kFileDateFormat));
  return d;
}

bool UserData::UpdateUserData() {
  return SaveUserData().complete;
}

UserData::SaveResult UserData::SaveUserData() {
  Dict data = CreateFileDictionary();
  // Serialised before the two keys below are added, so they appear in the second file only.
  const std::string main = Json::Write(Value(data), Json::BoolText::Literals);
  data.Set("1", 123);
  data.Set("file", "user");
  EncipheredFilePair::Written written =
      UserFiles().WriteEach(main, Json::Write(Value(data), Json::BoolText::Literals));
  // The main result is reported apart from `complete`, so a caller can tell a failed second file
  // from a failed main one.
  SaveResult result{written.main, written.main && written.sub, std::move(written.error)};
  if (!result.complete) engine::LogError("UserData: user file not saved: " + result.error);
  return result;
}

bool UserData::SetUserData_fromResponseStr(std::string_view text) {
  // The files are written only after the record was accepted; false can therefore also mean that
  // the account changed in memory but was not saved.
  return ApplyUserData_fromResponseStr(text) && UpdateUserData();
}

bool UserData::ApplyUserData_fromResponseStr(std::string_view text) {
  ResStrParser parser;
  parser.ImportString(text);
  // The three numbers are read and checked before any field is assigned, so a refused record
  // cannot leave a mix of two accounts. Item 0 is not used.
  const auto user_id = parser.GetVal<int32_t>(1);
  const auto opening_step = parser.GetVal<int32_t>(5);
  const auto owner_lv = parser.GetVal<int32_t>(7);
  // Ten items are needed because the highest index read is 9, the team name.
  if (parser.Count() < 10 || !parser.status()) {
    engine::LogError("UserData: account record unreadable; the account is unchanged");
    return false;
  }
  Fields& f = F();
  f._user_id = user_id;
  f._uuid = parser.GetVal<std::string>(2);
  f._sv = parser.GetVal<std::string>(3);
  f._iv = parser.GetVal<std::string>(4);
  f._opening_step = opening_step;
  f._takeover_key = parser.GetVal<std::string>(6);
  f._owner_lv = owner_lv;
  f._owner_name = parser.GetVal<std::string>(8);
  f._team_name = parser.GetVal<std::string>(9);
  // The league settings carry the user id too and have to follow the account.
  f._league_user_setting_data_i.SetUserId(f._user_id);
  return true;
}

bool UserData::SetUserData_fromMetaData(const Dict& data) {
  // All keys are checked first, so the reads below find each of them and a refusal changes
  // nothing.
  for (std::string_view key : {"user_id", "uuid", "sv", "iv", "opening_step", "takeover_key",
                               "owner_name", "lv", "team_name"}) {
    if (!data.Contains(key)) {
      engine::LogError("UserData: account record without \"" + std::string(key) + "\"");
      return false;
    }
  }
  const std::optional<int32_t> user_id = NumberText::ParseInt32(data["user_id"].ToText());
  const std::optional<int32_t> opening_step = NumberText::ParseInt32(data["opening_step"].ToText());
  const std::optional<int32_t> owner_lv = NumberText::ParseInt32(data["lv"].ToText());
  if (!user_id || !opening_step || !owner_lv) {
    engine::LogError("UserData: account record number unreadable; the account is unchanged");
    return false;
  }
  Fields& f = F();
  f._user_id = *user_id;
  f._uuid = data["uuid"].ToText();
  f._sv = data["sv"].ToText();
  f._iv = data["iv"].ToText();
  f._opening_step = *opening_step;
  f._takeover_key = data["takeover_key"].ToText();
  f._owner_name = data["owner_name"].ToText();
  f._owner_lv = *owner_lv;
  f._team_name = data["team_name"].ToText();
  f._league_user_setting_data_i.SetUserId(f._user_id);
  // By now the new account is in memory; the result tells only whether both files were saved.
  return UpdateUserData();
}

void UserData::DeleteUserData() {
  Fields& f = F();
  // Only the account identity and the league settings are cleared. Owner status and device
  // settings keep their values; ResetToDefaults is what resets those.
  f._user_id = -1;
  f._uuid.clear();
  f._sv.clear();
  f._iv.clear();
  f._takeover_key.clear();
  f._league_user_setting_data_i = LeagueUserSettingDataI();
  // Both files are tried even if the first deletion fails; failures are logged and not returned.
  for (const std::string& path : {GetFileName(), GetFileNameSub()}) {
    std::string error;
    if (!engine::Files::DeleteFile(path, &error)) {
      engine::LogError("UserData: user file not deleted: " + error);
    }
  }
}

// --- owner status ------------------------------------------------------------------------------

bool UserData::UpdateUserDataFromServerRes(std::string_view text) {
  // Positions are fixed: 1 to 6 and 8 are used, 0 and 7 are skipped, which is why at least nine
  // items are needed.
  ResStrParser parser;
  parser.ImportString(text);
  const auto now = parser.GetVal<int32_t>(1);
  const auto max = parser.GetVal<int32_t>(2);
  const auto due = parser.GetVal<int32_t>(3);
  const auto lv = parser.GetVal<int32_t>(4);
  const auto gold = parser.GetVal<int64_t>(5);
  const auto exp = parser.GetVal<int32_t>(6);
  const auto fan_point = parser.GetVal<int32_t>(8);
  if (parser.Count() < 9 || !parser.status()) {
    engine::LogError("UserData: status record unreadable: " +
                     (parser.status() ? std::string("too few fields") : parser.status().error()));
    return false;
  }
  Fields& f = F();
  f._motivation_now = now;
  f._motivation_max = max;
  // A due time of -1 means that no recovery is pending. The old time then stays in the field, so
  // readers must look at the flag first.
  f._isValidMotivationTime = due != -1;
  if (f._isValidMotivationTime) f._motivation_time = TimeManager::ConvToDatetimeFromSquadSec(due);
  f._owner_lv = lv;
  f._gold = gold;
  f._exp = exp;
  f._fan_point = fan_point;
  return true;
}

bool UserData::UpdSetUserData(const Dict& data) {
  Fields& f = F();
  // A partial update: absent keys keep their values. Present ones are applied as they are read, so
  // a failure does not undo those before it, unlike the positional record above.
  ReadStatus status;
  if (data.Contains("act"))
    f._motivation_now = CastMethod::GetInt(data, "act", f._motivation_now, status);
  if (data.Contains("act_max")) {
    f._motivation_max = CastMethod::GetInt(data, "act_max", f._motivation_max, status);
  }
  if (const Value* due = data.Find("act_time")) {
    // A null "act_time" stops the countdown, while a missing key leaves it running.
    f._isValidMotivationTime = !due->IsNull();
    if (f._isValidMotivationTime) {
      f._motivation_time = TimeManager::String2DateTime(due->ToText());
    }
  }
  if (data.Contains("lv")) f._owner_lv = CastMethod::GetInt(data, "lv", 1, status);
  if (data.Contains("gp")) f._gold = CastMethod::GetLong(data, "gp", f._gold, status);
  if (data.Contains("owner_name"))
    f._owner_name = CastMethod::GetString(data, "owner_name", "", status);
  if (data.Contains("team_name"))
    f._team_name = CastMethod::GetString(data, "team_name", "", status);
  if (data.Contains("league_state")) {
    const int32_t state = CastMethod::GetInt(data, "league_state", -1, status);
    // Called in the middle of the update: "exp" and "fan_point" are not applied yet, so a receiver
    // that reads them sees the previous values.
    if (LeagueStateReceiver()) LeagueStateReceiver()(state);
  }
  if (data.Contains("exp")) f._exp = CastMethod::GetInt(data, "exp", f._exp, status);
  if (data.Contains("fan_point"))
    f._fan_point = CastMethod::GetInt(data, "fan_point", f._fan_point, status);
  if (!status) engine::LogError("UserData: status values: " + status.error());
  return status.ok();
}

int32_t UserData::GetOwnerLv() {
  // The getter also writes: an unset level of -1 becomes 1 and stays so.
  if (F()._owner_lv == -1) F()._owner_lv = 1;
  return F()._owner_lv;
}

std::string UserData::GetFanPointStr() {
  // A negative number marks fan points that are not known.
  return F()._fan_point < 0 ? "?" : std::to_string(F()._fan_point);
}

Dict UserData::GetMotivation() {
  return Dict{{"now", F()._motivation_now}, {"max", F()._motivation_max}};
}

std::optional<std::string> UserData::GetMotivationTime() {
  if (!F()._isValidMotivationTime) return std::nullopt;
  return TimeManager::DateTime2String(F()._motivation_time, TimeManager::kStandardFormat);
}

// Brings motivation up to the present, however long ago the last call was. _motivation_time is the
// moment the next point is due. With an interval of 300, motivation 2 of 10 and a due time 650
// seconds past, one point is given for the due time and two for the full intervals, making 5; the
// 50 seconds left over put the next point 250 seconds ahead.
void UserData::UpdateMotivation() {
  int32_t interval = kDefaultRecoveryInterval;
  if (std::optional<std::string> text =
          GameLib::Def::GetConstData(GameLib::Def::REC_ACT_TIME_INTERVAL)) {
    std::optional<int32_t> parsed = NumberText::ParseInt32(*text);
    // Zero or a negative interval must not get through: the loop below subtracts it from e and
    // would not run down.
    if (parsed && *parsed > 0) {
      interval = *parsed;
    } else {
      engine::LogError("UserData: REC_ACT_TIME_INTERVAL is not a positive integer; 300 used");
    }
  }
  Fields& f = F();
  const DateTime now = TimeManager::GetNowDateTime();
  if (f._motivation_now < f._motivation_max && f._isValidMotivationTime) {
    // floor matters just before the due time: -0.5 becomes -1 and waits, where truncation would
    // give 0 and a point too early.
    int64_t e = static_cast<int64_t>(std::floor((now - f._motivation_time).TotalSeconds()));
    if (e < 0) return;
    ++f._motivation_now;
    // Stops at the maximum, so a long absence costs no more turns than there are missing points.
    while (e >= interval && f._motivation_now < f._motivation_max) {
      ++f._motivation_now;
      e -= interval;
    }
    if (f._motivation_now >= f._motivation_max) {
      f._motivation_now = f._motivation_max;
      f._isValidMotivationTime = false;
    } else {
      // The loop ended with e below the interval, so the next due time lies between 1 second and
      // one interval ahead.
      f._motivation_time = now.Add(TimeSpan::FromSeconds(interval - e));
    }
  } else if (f._motivation_now < f._motivation_max) {
    // Below the maximum with no countdown running, as after spending from a full gauge: a whole
    // interval starts now and no point is given yet.
    f._motivation_time = now.Add(TimeSpan::FromSeconds(interval));
    f._isValidMotivationTime = true;
  } else if (f._motivation_now > f._motivation_max || f._isValidMotivationTime) {
    // At or above the maximum only the countdown ends; a value above it is kept and not cut down.
    f._isValidMotivationTime = false;
  }
}

// --- device-side values ------------------------------------------------------------------------

void UserData::SetOpeningStep(int32_t step) {
  F()._opening_step = step;
  // Not written to the user files; the flag records that the step was changed on the device.
  F()._isOpeningStepUpdate = true;
}

// Also serves as the push manager's choice store, which LoadUserData_fromLoacalDB installs.
bool UserData::SetNotificationSetting(bool on) {
  F()._isNotificationOn = on;
  return UpdateUserData();
}

bool UserData::SetReadConstitutionFlag(bool read) {
  F()._read_constitution = read;
  return UpdateUserData();
}

bool UserData::setBootTime(std::string boot_time) {
  F()._boot_time = std::move(boot_time);
  return UpdateUserData();
}

bool UserData::setViewInfoDatetime(DateTime time) {
  F()._view_info_datetime = time;
  return UpdateUserData();
}

bool UserData::SetGotoMyStamemNextTime(DateTime time) {
  F()._gotoMyStamemNextTime = time;
  return UpdateUserData();
}

bool UserData::SetGetMinigameRewardFlag(bool received) {
  F()._get_minigame_reward = received;
  return UpdateUserData();
}

DateTime UserData::GetNextLoginBonusDate() {
  // The first call fixes the date at the present time; later calls return that same date for as
  // long as it stays set.
  if (!F()._dateLastLoginBonus) F()._dateLastLoginBonus = TimeManager::GetNowDateTime();
  return *F()._dateLastLoginBonus;
}

namespace {

struct TipsSlot {
  std::mutex lock;
  // Starts as an empty table and not as null, so readers may dereference the snapshot without a
  // test.
  UserData::TipsTable table = std::make_shared<const Dict>();
};

TipsSlot& Tips() {
  static TipsSlot slot;
  return slot;
}

}  // namespace

UserData::TipsTable UserData::getTipsList() {
  // The lock covers only the copying of the pointer. A reader keeps its snapshot unchanged even if
  // the table is replaced meanwhile.
  std::lock_guard guard(Tips().lock);
  return Tips().table;
}

void UserData::initTipsList() {
  replaceTipsList(Dict());
}

bool UserData::setTipsList(int32_t id, std::string text) {
  std::lock_guard guard(Tips().lock);
  // Published tables are never altered, so the tip goes into a copy that replaces the table. Each
  // call copies everything; for many tips, fill one Dict through AddTip and pass it to
  // replaceTipsList.
  Dict tips = *Tips().table;
  if (!AddTip(tips, id, std::move(text))) return false;
  Tips().table = std::make_shared<const Dict>(std::move(tips));
  return true;
}

void UserData::replaceTipsList(Dict tips) {
  auto table = std::make_shared<const Dict>(std::move(tips));
  // Declared after `table`, so it is destroyed first: the lock is already released when the old
  // table is freed.
  std::lock_guard guard(Tips().lock);
  Tips().table.swap(table);
  // The old table is released here or by its last reader.
}

bool UserData::AddTip(Dict& tips, int32_t id, std::string text) {
  // Tips are keyed by the decimal text of the id, so 7 is stored under "7". The first text of an
  // id is kept and a second refused.
  const std::string key = std::to_string(id);
  if (tips.Contains(key)) {
    engine::LogError("UserData.setTipsList: tip " + key + " given twice");
    return false;
  }
  tips.Set(key, std::move(text));
  return true;
}

UNIFORM_COLOR_TYPE UserData::GetLeagueSelectUnifromColorType() {
  auto settings = GameLib::UserDataManager::GetInstance()->Get<GameLib::UserDataLeagueSetting>(
      GameLib::UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL);
  if (!settings) {
    engine::LogError("UserData: no league settings cached for the uniform colour");
    // With no settings cached, the caller gets the enum's zero value.
    return UNIFORM_COLOR_TYPE{};
  }
  return settings->GetLeagueUserSettingDataI().GetSelectUniformColorType();
}
