#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserGrowDataM.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"
#include "net/device/DevicePlugin.h"
#include "net/device/PushNotificationManager.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s);
}

constexpr const char* kAccount =
    "0\t4711\tuuid-secret-1\tsv-1\tiv-1\t3\ttakeover-1\t12\tOwner\tTeam";

class UserDataTest : public ::testing::Test {
 protected:
  testsupport::Harness harness;
  testsupport::TempFolder folder;
  std::vector<std::string> log;
  int hook = 0;

  void SetUp() override {
    engine::Files::SetDataDir(folder.path());
    TimeManager::SetBaseTime(At(2016, 3, 1, 9, 0, 0));
    UserData::ResetToDefaults();
    PushNotificationManager::FreeInstance();
    kst7203Activity::GetInstance().Reset();
    hook = engine::AddLogHook(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    engine::RemoveLogHook(hook);
    UserData::ResetToDefaults();
    PushNotificationManager::FreeInstance();
  }

  static std::string Plain(const std::string& path) {
    int error = -1;
    std::string text = TextUtil::LoadTextFile_Cryptography(path, UserData::DES_PASS(), error);
    EXPECT_EQ(error, 0) << path;
    return text;
  }
  static std::string Bytes(const std::string& path) {
    return engine::Files::ReadText(path).value_or("<missing>");
  }
  // A saved account with marks, then the memory back to the class defaults.
  void SaveAccountAndForget() {
    ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
    UserData::SetReadConstitutionFlag(true);
    UserData::setBootTime("boot-7");
    UserData::setMinigameScore(77);
    UserData::setViewInfoDatetime(At(2015, 1, 31, 18, 5, 0));
    UserData::SetGotoMyStamemNextTime(At(2016, 2, 29, 0, 0, 0));
    UserData::SetNotificationSetting(false);
    UserData::ResetToDefaults();
  }
  // The names in a folder under which a file was moved aside.
  static std::vector<std::string> KeptAside(const std::string& dir, const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& entry : engine::Files::ListDir(dir)) {
      if (entry.starts_with(name + ".unreadable-")) out.push_back(entry);
    }
    return out;
  }
  bool LogMentions(const std::string& text) const {
    for (const std::string& line : log) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(UserDataTest, SavedFilesRoundTripWithTheirExactForm) {
  SaveAccountAndForget();
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_EQ(UserData::GetUserId(), 4711);
  EXPECT_EQ(UserData::GetUUId(), "uuid-secret-1");
  EXPECT_EQ(UserData::GetSv(), "sv-1");
  EXPECT_EQ(UserData::GetIv(), "iv-1");
  EXPECT_EQ(UserData::GetTakeOverKey(), "takeover-1");
  EXPECT_TRUE(UserData::GetReadConstitutionFlag());
  EXPECT_EQ(UserData::getBootTime(), "boot-7");
  EXPECT_EQ(UserData::getMinigameScore(), 77);
  EXPECT_EQ(UserData::getViewInfoDatetime(), At(2015, 1, 31, 18, 5, 0));
  EXPECT_EQ(UserData::GetGotoMyStamemNextTime(), At(2016, 2, 29));
  EXPECT_FALSE(UserData::GetNotificationSetting());
  EXPECT_FALSE(PushNotificationManager::GetInstance()->UserNotificationSetting());

  const std::string body =
      "{\"user_id\":4711,\"uuid\":\"uuid-secret-1\",\"sv\":\"sv-1\",\"iv\":\"iv-1\","
      "\"takeover_key\":\"takeover-1\",\"ver\":2,\"notification_setting\":false,"
      "\"read_constitution\":true,\"gat_minigame_reward\":false,\"gat_minigame_flg\":false,"
      "\"get_minigame_nheart\":0,\"get_minigame_score\":77,\"boot_time\":\"boot-7\","
      "\"view_info_datetime\":\"01/31/2015 18:05:00\",\"big_banner_datetime\":\"" +
      UserData::GetBigBannerData().GetUpdateTime().Format("MM/dd/yyyy HH:mm:ss") +
      "\",\"big_banner_no_look_today_flg\":false,"
      "\"goto_my_stamem_next_time\":\"02/29/2016 00:00:00\"";
  EXPECT_EQ(Plain(UserData::GetFileName()), body + "}");
  EXPECT_EQ(Plain(UserData::GetFileNameSub()), body + ",\"1\":123,\"file\":\"user\"}");
}

TEST_F(UserDataTest, FilesAndFolderAreOwnerOnly) {
  ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
  for (const std::string& path : {UserData::GetFileName(), UserData::GetFileNameSub()}) {
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
  }
  EXPECT_TRUE(engine::Files::ListDir(folder.path()).size() == 2) << "no temporary file left";
}

TEST_F(UserDataTest, NoFileLoadsDefaultsWithPushOn) {
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_FALSE(UserData::IsExistUserData());
  EXPECT_TRUE(PushNotificationManager::GetInstance()->UserNotificationSetting());
  kst7203Activity::GetInstance().WaitUiThreadIdle();
  const auto calls = kst7203Activity::GetInstance().Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().name, "validateGCM");
}

// A damaged main file falls back to the backup, which the load leaves untouched; the next
// save rewrites both. Nothing of the account reaches the log.
TEST_F(UserDataTest, DamagedMainFileFallsBackToTheIntactBackup) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
  };
  const Case cases[] = {
      {"garbage", [](const std::string&) { return std::string("not a protected text"); }},
      {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"no account keys",
       [](const std::string&) {
         return *TextUtil::EncryptText("{\"user_id\":1,\"ver\":2}", UserData::DES_PASS());
       }},
      {"not JSON",
       [](const std::string&) { return *TextUtil::EncryptText("{\"user", UserData::DES_PASS()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveAccountAndForget();
    const std::string good = Bytes(UserData::GetFileName());
    ASSERT_TRUE(engine::Files::WriteFile(UserData::GetFileName(), c.damage(good)));
    const std::string backup = Bytes(UserData::GetFileNameSub());

    ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
    EXPECT_EQ(UserData::GetUserId(), 4711);
    EXPECT_EQ(UserData::GetUUId(), "uuid-secret-1");
    EXPECT_EQ(Bytes(UserData::GetFileNameSub()), backup);

    UserData::SetReadConstitutionFlag(false);
    UserData::ResetToDefaults();
    ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
    EXPECT_EQ(UserData::GetUserId(), 4711);
    EXPECT_FALSE(UserData::GetReadConstitutionFlag());
  }
  EXPECT_FALSE(LogMentions("uuid-secret-1"));
  EXPECT_FALSE(LogMentions("takeover-1"));
}

TEST_F(UserDataTest, OnlyTheBackupLeft) {
  SaveAccountAndForget();
  ASSERT_TRUE(engine::Files::DeleteFile(UserData::GetFileName()));
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_EQ(UserData::GetUserId(), 4711);
}

TEST_F(UserDataTest, BothFilesDamagedKeepsDefaultsAndTheFiles) {
  SaveAccountAndForget();
  ASSERT_TRUE(engine::Files::WriteFile(UserData::GetFileName(), "x"));
  ASSERT_TRUE(engine::Files::WriteFile(UserData::GetFileNameSub(), "y"));
  EXPECT_FALSE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_FALSE(UserData::IsExistUserData());
  EXPECT_EQ(Bytes(UserData::GetFileNameSub()), "y");
}

TEST_F(UserDataTest, AFailedSaveKeepsTheOldFileAndStillWritesTheBackup) {
  ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
  // The main file's name taken by a folder: its write fails.
  ASSERT_TRUE(engine::Files::DeleteFile(UserData::GetFileName()));
  ASSERT_TRUE(engine::Files::MakeDirs(UserData::GetFileName()));
  UserData::setBootTime("after");
  EXPECT_FALSE(UserData::UpdateUserData());
  UserData::ResetToDefaults();
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_EQ(UserData::GetUserId(), 4711);
  EXPECT_EQ(UserData::getBootTime(), "after");
}

// Files that exist but cannot be read are moved aside, byte for byte, before a save could
// write over them; readable ones are simply replaced.
TEST_F(UserDataTest, UnreadableFilesAreKeptAsideNotWrittenOver) {
  const std::string other_password = *TextUtil::EncryptText(
      "{\"user_id\":9,\"uuid\":\"u9\",\"sv\":\"s\",\"iv\":\"i\",\"takeover_key\":\"t\"}",
      "OtherPass0000000");
  struct Case {
    const char* label;
    std::optional<std::string> main, sub;  // none: the saved file stays
    bool loads;
  };
  const Case cases[] = {
      {"both under another password", other_password, other_password, false},
      {"both damaged", "garbage", "x", false},
      {"main damaged", "garbage", std::nullopt, true},
      {"backup damaged", std::nullopt, other_password, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::TempFolder own;
    engine::Files::SetDataDir(own.path());
    SaveAccountAndForget();
    for (const auto& [path, damage] : {std::pair{UserData::GetFileName(), c.main},
                                       std::pair{UserData::GetFileNameSub(), c.sub}}) {
      if (damage) {
        ASSERT_TRUE(engine::Files::WriteFile(path, *damage));
      }
    }

    EXPECT_EQ(UserData::LoadUserData_fromLoacalDB(), c.loads);
    if (!c.loads) {
      EXPECT_FALSE(UserData::IsExistUserData());
      ASSERT_TRUE(UserData::SetUserData_fromResponseStr(
          "0\t5000\tuuid-new\tsv-2\tiv-2\t0\ttakeover-2\t1\tNew\tTeam"));
    } else {
      EXPECT_EQ(UserData::GetUserId(), 4711);
      ASSERT_TRUE(UserData::SetReadConstitutionFlag(false));
    }
    const std::pair<std::string, std::optional<std::string>> files[] = {
        {std::string(UserData::FILE_NAME), c.main}, {std::string(UserData::FILE_NAME_SUB), c.sub}};
    for (const auto& [name, damage] : files) {
      const std::vector<std::string> aside = KeptAside(own.path(), name);
      if (damage) {
        ASSERT_EQ(aside.size(), 1u) << name;
        EXPECT_EQ(Bytes(own / aside[0]), *damage) << name;
        EXPECT_TRUE(LogMentions(name + " unreadable")) << name;
        EXPECT_TRUE(LogMentions(aside[0])) << name;
      } else {
        EXPECT_TRUE(aside.empty()) << name;
      }
    }
    UserData::ResetToDefaults();
    ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
    EXPECT_EQ(UserData::GetUserId(), c.loads ? 4711 : 5000);
    log.clear();
  }
  engine::Files::SetDataDir(folder.path());
}

// Every call that saves says whether the files were written; the values stay set in memory.
TEST_F(UserDataTest, SavingCallsReportAFailedSave) {
  ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
  // Both file names taken by folders: every write fails.
  for (const std::string& path : {UserData::GetFileName(), UserData::GetFileNameSub()}) {
    ASSERT_TRUE(engine::Files::DeleteFile(path));
    ASSERT_TRUE(engine::Files::MakeDirs(path));
  }
  const std::pair<const char*, std::function<bool()>> calls[] = {
      {"account record", [] { return UserData::SetUserData_fromResponseStr(kAccount); }},
      {"account dictionary",
       [] {
         return UserData::SetUserData_fromMetaData(Dict{{"user_id", "4711"},
                                                        {"uuid", "u"},
                                                        {"sv", "s"},
                                                        {"iv", "i"},
                                                        {"opening_step", "0"},
                                                        {"takeover_key", "t"},
                                                        {"owner_name", "o"},
                                                        {"lv", "1"},
                                                        {"team_name", "t"}});
       }},
      {"notification", [] { return UserData::SetNotificationSetting(false); }},
      {"terms", [] { return UserData::SetReadConstitutionFlag(true); }},
      {"boot time", [] { return UserData::setBootTime("b"); }},
      {"notice time", [] { return UserData::setViewInfoDatetime(At(2016, 1, 1)); }},
      {"my stamem", [] { return UserData::SetGotoMyStamemNextTime(At(2016, 1, 2)); }},
      {"mini game", [] { return UserData::SetGetMinigameRewardFlag(true); }},
  };
  for (const auto& [label, call] : calls) {
    log.clear();
    EXPECT_FALSE(call()) << label;
    EXPECT_TRUE(LogMentions("not saved")) << label;
  }
  EXPECT_EQ(UserData::GetUserId(), 4711);
  EXPECT_TRUE(UserData::GetMinigameRewardFlag());
}

TEST_F(UserDataTest, FileVersionDecidesTheNotificationSetting) {
  struct Case {
    const char* ver;  // JSON member text, or empty for none
    bool expected;
  };
  for (const Case& c : {Case{"\"ver\":1,", true}, Case{"", true}, Case{"\"ver\":2,", false}}) {
    const std::string json =
        std::string("{\"user_id\":5,\"uuid\":\"u\",\"sv\":\"s\",\"iv\":\"i\",") +
        "\"takeover_key\":\"t\"," + c.ver + "\"notification_setting\":false}";
    ASSERT_TRUE(
        TextUtil::SaveTextFile_Cryptography(UserData::GetFileName(), json, UserData::DES_PASS()));
    UserData::ResetToDefaults();
    ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB()) << c.ver;
    EXPECT_EQ(UserData::GetNotificationSetting(), c.expected) << c.ver;
    // Absent marks take their documented defaults.
    EXPECT_EQ(UserData::GetGotoMyStamemNextTime(), At(2010, 1, 1));
    EXPECT_EQ(UserData::getViewInfoDatetime(), At(2015, 1, 1));
    EXPECT_EQ(UserData::GetBigBannerData().GetUpdateTime(), TimeManager::GetNowDateTime());
  }
}

TEST_F(UserDataTest, AccountRecordMustBeWholeAndNumeric) {
  for (const char* bad : {"0\t1\tu\ts\ti\t0\tk\t1\tOwner", "0\tx\tu\ts\ti\t0\tk\t1\tO\tT",
                          "0\t1\tu\ts\ti\t0\tk\tlv\tO\tT", ""}) {
    EXPECT_FALSE(UserData::SetUserData_fromResponseStr(bad)) << bad;
    EXPECT_FALSE(UserData::IsExistUserData());
  }
  EXPECT_FALSE(engine::Files::Exists(UserData::GetFileName()));
  ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
  EXPECT_EQ(UserData::GetOpeningStep(), 3);
  EXPECT_EQ(UserData::GetOwnerLv(), 12);
  EXPECT_EQ(UserData::GetOwnerName(), "Owner");
  EXPECT_EQ(UserData::GetTeamName(), "Team");
  EXPECT_EQ(UserData::GetLeagueUserSettingDataI()._user_id, 4711);
  EXPECT_FALSE(LogMentions("uuid-secret-1"));

  UserData::DeleteUserData();
  EXPECT_FALSE(UserData::IsExistUserData());
  EXPECT_FALSE(engine::Files::Exists(UserData::GetFileName()));
  EXPECT_FALSE(engine::Files::Exists(UserData::GetFileNameSub()));
}

TEST_F(UserDataTest, StatusRecord) {
  EXPECT_EQ(UserData::GetOwnerLv(), 1);  // -1 before any record reads as 1
  EXPECT_EQ(UserData::GetFanPointStr(), "?");
  ASSERT_TRUE(UserData::UpdateUserDataFromServerRes("0\t4\t20\t0\t7\t9000000000\t55\tx\t12"));
  EXPECT_EQ(UserData::GetMotivationNow(), 4);
  EXPECT_EQ(UserData::GetMotivationMax(), 20);
  EXPECT_EQ(UserData::GetMotivationTime(), "2014-12-31 15:00:00");
  EXPECT_EQ(UserData::GetOwnerLv(), 7);
  EXPECT_EQ(UserData::GetGold(), 9000000000);
  EXPECT_EQ(UserData::GetUserExp(), 55);
  EXPECT_EQ(UserData::GetFanPointStr(), "12");
  ASSERT_TRUE(UserData::UpdateUserDataFromServerRes("0\t4\t20\t-1\t7\t1\t55\tx\t12"));
  EXPECT_EQ(UserData::GetMotivationTime(), std::nullopt);
  EXPECT_FALSE(UserData::UpdateUserDataFromServerRes("0\t4\t20\t-1\t7\t1\t55\tx"));
  EXPECT_FALSE(UserData::UpdateUserDataFromServerRes("0\tfour\t20\t-1\t7\t1\t55\tx\t12"));
  EXPECT_EQ(UserData::GetMotivationNow(), 4);
}

TEST_F(UserDataTest, MotivationRecovery) {
  struct Case {
    int now, max;
    std::optional<int> due_seconds_from_now;  // none: no due time
    int expected_now;
    std::optional<int> expected_due_from_now;
  };
  const Case cases[] = {
      {3, 10, -700, 6, 200},  // a point at the due time and one per full interval after it
      {9, 10, -700, 10, std::nullopt},
      {3, 10, 100, 3, 100},  // not due yet
      {3, 10, std::nullopt, 3, 300},
      {10, 10, 50, 10, std::nullopt},
      {12, 10, std::nullopt, 12, std::nullopt},  // not lowered
  };
  const DateTime now = TimeManager::GetNowDateTime();
  const auto compact = [&](int offset) {
    return static_cast<int>(
        TimeManager::convDateTimeToUnixTime(now.Add(TimeSpan::FromSeconds(offset))) -
        TimeManager::kst7203_base_epoch);
  };
  for (const Case& c : cases) {
    const int due = c.due_seconds_from_now ? compact(*c.due_seconds_from_now) : -1;
    ASSERT_TRUE(UserData::UpdateUserDataFromServerRes("0\t" + std::to_string(c.now) + "\t" +
                                                      std::to_string(c.max) + "\t" +
                                                      std::to_string(due) + "\t1\t1\t1\tx\t1"));
    UserData::UpdateMotivation();
    EXPECT_EQ(UserData::GetMotivationNow(), c.expected_now) << c.now;
    std::optional<std::string> expected;
    if (c.expected_due_from_now) {
      expected = TimeManager::DateTime2String(
          now.Add(TimeSpan::FromSeconds(*c.expected_due_from_now)), TimeManager::kStandardFormat);
    }
    EXPECT_EQ(UserData::GetMotivationTime(), expected) << c.now;
  }
}

TEST_F(UserDataTest, TipsRefuseARepeatedId) {
  UserData::initTipsList();
  EXPECT_TRUE(UserData::setTipsList(3, "a"));
  EXPECT_FALSE(UserData::setTipsList(3, "b"));
  EXPECT_EQ((*UserData::getTipsList())["3"].ToText(), "a");
}

TEST_F(UserDataTest, ConfirmedPushChoiceIsStoredInTheUserFile) {
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  PushNotificationManager::GetInstance()->SetUserNotificationSetting(false);
  PushNotificationManager::GetInstance()->SetEndNotificationSend();
  UserData::ResetToDefaults();
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_FALSE(UserData::GetNotificationSetting());
}

TEST(UserGrowDataMTest, TypedReadsDefaultToZero) {
  UserGrowDataM row;
  EXPECT_TRUE(row.SetData_fromMetaObj(Dict{{"lv", 12}, {"exp", "5000000000"}}));
  EXPECT_EQ(row._lv, 12);
  EXPECT_EQ(row._exp, 5000000000);
  EXPECT_EQ(row._add_act_max, 0);
  EXPECT_FALSE(row.SetData_fromMetaObj(Dict{{"add_friend_max", "many"}}));
  EXPECT_EQ(row._add_friend_max, 0);
}

}  // namespace
