/*
 * Covers two stores of player data: the encrypted settings file and the in-memory cache of
 * per-user sets. LocalData goes through a real file in a temporary folder, and the tests read or
 * write its plain text with the same key to check the format itself. UserDataManager receives
 * values by type number, hands them to a builder for that type and keeps the result; type 9 goes
 * to the event list hooks instead. The builders here only record their input, so the tests see
 * exactly what the cache passed on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LocalData.h"
#include "data/user/UserDataManager.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "net/cipher/TextUtil.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::GPGS_STATUS;
using GameLib::LocalData;
using GameLib::UserDataManager;
using DataType = GameLib::UserDataManager::DataType;

// The key provider must be in place before a file is read or written, since Common::DES_PASS()
// supplies the password. The posting link is static, so it is removed on both sides of each test.
class LocalDataTest : public ::testing::Test {
 protected:
  // Declared before the path, which is built from it; members are initialised in this order.
  testsupport::TempFolder folder;
  std::string path = folder / "user_data.dat";

  void SetUp() override {
    Common::SetSecretKeyProvider([](std::string_view entry) { return "pw-" + std::string(entry); });
    LocalData::SetPostingLink({});
  }
  void TearDown() override { LocalData::SetPostingLink({}); }

  // Encrypts with the key LocalData uses, so a test can hand it any JSON, including some that Save
  // would not write.
  void WritePlain(const std::string& json) {
    ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, json, Common::DES_PASS()));
  }
  std::string ReadPlain() {
    int error = -1;
    std::string text = TextUtil::LoadTextFile_Cryptography(path, Common::DES_PASS(), error);
    EXPECT_EQ(error, 0);
    return text;
  }
};

// Load returns false when there is no file, and the object stays usable with its defaults.
TEST_F(LocalDataTest, FreshInstallKeepsTheDefaults) {
  LocalData data(path);
  EXPECT_FALSE(data.Load());
  EXPECT_EQ(data._volume_bgm, 0.5f);
  EXPECT_EQ(data._volume_voice, 0.5f);
  EXPECT_TRUE(data._league_enable_sp_action);
  EXPECT_EQ(data._select_deck_id, 1);
  EXPECT_TRUE(data._league_is_half_time_wnd);
  EXPECT_EQ(data._league_half_time_wnd_time, 5);
}

TEST_F(LocalDataTest, SaveWritesTheFileFormAndLoadsItBack) {
  LocalData saved(path);
  saved._data_ver = 42;
  saved._volume_bgm = 0.25f;
  saved._mute_se = true;
  saved._league_team_strategy = 2;
  saved._select_deck_id = 3;
  saved._select_event_id = 901;
  saved._league_is_half_time_wnd = false;
  saved._league_half_time_wnd_time = 9;
  saved._league_is_double_try = true;
  saved._gpgs_status = GPGS_STATUS::LOGIN;
  ASSERT_TRUE(saved.Save());
  // The text is compared whole, so the order of the members counts too. Most values are quoted,
  // with booleans as "True" or "False", but the last four are plain JSON booleans and numbers.
  EXPECT_EQ(ReadPlain(),
            "{\"data_ver\":\"42\",\"volume_bgm\":\"0.25\",\"volume_se\":\"0.5\","
            "\"volume_voice\":\"0.5\",\"mute_bgm\":\"False\",\"mute_se\":\"True\","
            "\"mute_voice\":\"False\",\"league_hi_speed_mode\":\"False\",\"select_deck_id\":\"3\","
            "\"league_light_draw_mode\":\"False\",\"league_light_sound_mode\":\"False\","
            "\"league_team_strategy\":\"2\",\"league_enable_sp_action\":\"True\","
            "\"select_league_id\":\"0\",\"select_exhibition_id\":\"0\",\"select_event_id\":\"901\","
            "\"twitter_meta_data2\":{},\"league_is_half_time_wnd\":false,"
            "\"league_half_time_wnd_time\":9,\"is_league_double_try\":true,\"gpgs_status\":2}");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // Only the owner may read or write the file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  LocalData loaded(path);
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.CreateDictionary(), saved.CreateDictionary());
}

// The file lacks the double-try member and has two unreadable ones. Double try goes from true to
// false, the status goes from LOGOUT to NONE, and the half-time seconds stay at 5. None of this
// makes the load fail.
TEST_F(LocalDataTest, OlderFileTurnsDoubleTryOffAndLenientMembersKeepTheirValues) {
  WritePlain("{\"data_ver\":\"1\",\"league_half_time_wnd_time\":\"soon\",\"gpgs_status\":\"x\"}");
  LocalData data(path);
  data._league_is_double_try = true;
  data._gpgs_status = GPGS_STATUS::LOGOUT;
  ASSERT_TRUE(data.Load());
  EXPECT_FALSE(data._league_is_double_try);
  EXPECT_EQ(data._gpgs_status, GPGS_STATUS::NONE);
  EXPECT_EQ(data._league_half_time_wnd_time, 5);
}

// The deck id is set to 7 beforehand and shows how far the load got. With a bad volume_bgm it is
// still 7, as the volume is read first. With a bad select_league_id it is already 2, while the
// event id after it stays 0. A failed load can therefore leave a mix of old and new values.
TEST_F(LocalDataTest, BadFilesFailAndKeepTheCurrentValues) {
  struct Case {
    const char* name;
    std::string json;  // empty: a damaged file
    int expected_deck;
  };
  const Case cases[] = {
      {"damaged", "", 7},
      {"no data_ver", "{\"select_deck_id\":\"2\"}", 7},
      // The load stops at the bad member; members read before it keep their new values.
      {"bad member",
       "{\"data_ver\":\"1\",\"select_deck_id\":\"2\",\"select_league_id\":\"many\","
       "\"select_event_id\":\"5\"}",
       2},
      {"bad float", "{\"data_ver\":\"1\",\"volume_bgm\":\"loud\",\"select_deck_id\":\"2\"}", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty text stands for a file that was never encrypted, so the load fails before any JSON
    // is read.
    if (c.json.empty()) {
      ASSERT_TRUE(engine::Files::WriteFile(path, "garbage"));
    } else {
      WritePlain(c.json);
    }
    LocalData data(path);
    data._select_deck_id = 7;
    EXPECT_FALSE(data.Load());
    EXPECT_EQ(data._select_deck_id, c.expected_deck);
    EXPECT_EQ(data._select_league_id, 0);
    EXPECT_EQ(data._select_event_id, 0);
  }
}

// Without a link, the posting data read from the file is held and written back, so saving does not
// lose it. With a link, Load hands the data to the second function and Save asks the first one for
// the current data, so "abc" goes in and "new" comes out.
TEST_F(LocalDataTest, PostingLinkIsKeptWithOrWithoutTheService) {
  WritePlain(
      "{\"data_ver\":\"1\",\"twitter_meta_data2\":{\"AccessTokenResponse\":{\"t\":\"abc\"}}}");
  LocalData data(path);
  ASSERT_TRUE(data.Load());
  ASSERT_TRUE(data.Save());  // no service installed: written back as read
  EXPECT_NE(ReadPlain().find("\"twitter_meta_data2\":{\"AccessTokenResponse\":{\"t\":\"abc\"}}"),
            std::string::npos);

  Dict received;
  LocalData::SetPostingLink({[] {
                               return Dict{{"AccessTokenResponse", Dict{{"t", "new"}}}};
                             },
                             [&](const Dict& d) { received = d; }});
  ASSERT_TRUE(data.Load());
  EXPECT_EQ(received["AccessTokenResponse"]["t"].ToText(), "abc");
  ASSERT_TRUE(data.Save());
  EXPECT_NE(ReadPlain().find("{\"t\":\"new\"}"), std::string::npos);
}

// --- per-user data cache ---------------------------------------------------------------------

struct RecordedSet : GameLib::UserDataSet {
  // Keeps the input and a fixed expiry answer, so a test chooses whether the set counts as
  // expired.
  explicit RecordedSet(Value v, bool expired = false) : input(std::move(v)), expired(expired) {}
  bool IsExpires() const override { return expired; }
  Value input;
  bool expired;
};

// Each test starts from a fresh instance and records what leaves the cache: the types marked for
// the next request, and the calls to the event list.
class UserDataCacheTest : public ::testing::Test {
 protected:
  std::vector<int> marked;
  std::vector<std::string> events;

  void SetUp() override {
    UserDataManager::FreeInstance();
    for (int type = 1; type <= 17; ++type) {
      // Type 9 gets no builder because its values go to the event list hooks.
      if (type == 9) continue;
      UserDataManager::SetBuilder(static_cast<DataType>(type), [](const Value& v) {
        // The text "expired" builds a set that reports itself as expired, so a test controls
        // expiry through the value it delivers.
        return std::make_shared<RecordedSet>(v, v.ToText() == "expired");
      });
    }
    UserDataManager::SetEventListHooks(
        {[this](const std::string& text) { events.push_back("set " + text); },
         [this] { events.push_back("clear"); }});
    UserDataManager::SetRequestPoolMarker(
        [this](DataType type) { marked.push_back(static_cast<int>(type)); });
  }
  void TearDown() override { UserDataManager::FreeInstance(); }

  static std::shared_ptr<RecordedSet> Set(DataType type) {
    return UserDataManager::GetInstance()->Get<RecordedSet>(type);
  }
};

TEST_F(UserDataCacheTest, EachTypeGetsItsInputForm) {
  auto cache = UserDataManager::GetInstance();
  const Value dict(Dict{{"a", 1}});
  struct Case {
    DataType type;
    Value delivered;
    Value expected;
  };
  // A dictionary passes unchanged, but TEAM_BATTLE turns a text into an empty value. VOTE takes
  // text, so the number 12 arrives as "12", while EXPEDITION keeps the number 5.
  const Case cases[] = {
      {DataType::TRAINING, dict, dict},         {DataType::EXPEDITION, Value(5), Value(5)},
      {DataType::TEAM_BATTLE, dict, dict},      {DataType::TEAM_BATTLE, Value("text"), Value()},
      {DataType::VOTE, Value(12), Value("12")}, {DataType::DURATION_PASS, Value("p"), Value("p")},
  };
  for (const Case& c : cases) {
    cache->SetServerResponseData(static_cast<int>(c.type), c.delivered);
    ASSERT_TRUE(Set(c.type)) << static_cast<int>(c.type);
    EXPECT_EQ(Set(c.type)->input, c.expected) << static_cast<int>(c.type);
  }
  // SetUp registers no builder for these numbers. Delivering to them must leave no set behind.
  cache->SetServerResponseData(18, Value("x"));
  cache->SetServerResponseData(99, Value("x"));
  cache->SetServerResponseData(-1, Value("x"));
  EXPECT_FALSE(cache->Has(DataType::PARTYTRACK_SENDREQ));
}

TEST_F(UserDataCacheTest, ResponseDropsBeforeItSets) {
  auto cache = UserDataManager::GetInstance();
  cache->SetServerResponseData(7, Value("old"));
  cache->SetServerResponseData(8, Value("vip"));
  // 7 drops the vote set, 9 clears the event list through its hook, and 18 is accepted although
  // nothing is held for it. VIP, type 8, is not listed and stays.
  EXPECT_TRUE(cache->ApplyMemoryClear("7,9,18"));
  EXPECT_FALSE(cache->Has(DataType::VOTE));
  EXPECT_TRUE(cache->Has(DataType::VIP));
  EXPECT_EQ(events, std::vector<std::string>{"clear"});
  // The list is worked through from the left, so 8 is already dropped when "x" makes the call
  // fail. A false result does not mean that nothing changed.
  EXPECT_FALSE(cache->ApplyMemoryClear("8,x"));
  EXPECT_FALSE(cache->Has(DataType::VIP));

  // The keys are type numbers as text: 7 builds a new vote set and 9 goes to the event hook. A key
  // that is not a number, or a value that is not a dictionary, makes the call fail.
  EXPECT_TRUE(cache->ApplyUdres(Value(Dict{{"7", "new"}, {"9", "events"}})));
  EXPECT_EQ(Set(DataType::VOTE)->input, Value("new"));
  EXPECT_EQ(events.back(), "set events");
  EXPECT_FALSE(cache->ApplyUdres(Value(Dict{{"seven", "x"}})));
  EXPECT_FALSE(cache->ApplyUdres(Value("not an object")));
}

// Of the four types delivered, the three board sets go and MANAGE stays.
TEST_F(UserDataCacheTest, BeforeAMatchTheBoardSetsGo) {
  auto cache = UserDataManager::GetInstance();
  for (int type : {11, 12, 13, 14}) cache->SetServerResponseData(type, Value("s"));
  cache->ClearAtBeforeMatch();
  EXPECT_FALSE(cache->Has(DataType::LUMENBOARD_DATA));
  EXPECT_FALSE(cache->Has(DataType::LUMENBOARD_POINT));
  EXPECT_FALSE(cache->Has(DataType::LUMENBOARD_LIST_DATA));
  EXPECT_TRUE(cache->Has(DataType::MANAGE));
}

// The result says whether the settings were marked for the next request, and passing true asks for
// them even when a fresh set is held.
TEST_F(UserDataCacheTest, LeagueSettingsAreAskedForOnlyWhenNeeded) {
  auto cache = UserDataManager::GetInstance();
  EXPECT_TRUE(cache->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(false));  // none held
  cache->SetServerResponseData(15, Value("fresh"));
  EXPECT_FALSE(cache->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(false));
  EXPECT_TRUE(cache->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(true));
  cache->SetServerResponseData(15, Value("expired"));
  EXPECT_TRUE(cache->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(false));
  // Three marks for four calls: none held, forced, and expired. The unforced call with a fresh set
  // adds none.
  EXPECT_EQ(marked, (std::vector<int>{15, 15, 15}));
}

}  // namespace
