// The start-up chain against the loopback game server: domain lookup, master load, login and
// boot data; only one chain at a time; failures that end on a panel instead of a wait.

#include <gtest/gtest.h>

#include <atomic>

#include "core/StartupAssetHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/masters/UserGrowTable.h"
#include "core/startup/DomainAnswer.h"
#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "data/object/ObjectData.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/core/StartupFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using coretest::StartupTest;
using testsupport::WriteInstallMaster;

// Every master file of the load, each with the smallest content that reads: most of them a
// table without rows.
const std::vector<std::pair<std::string, std::string>>& SampleMasters() {
  static const std::vector<std::pair<std::string, std::string>> files = [] {
    std::vector<std::pair<std::string, std::string>> all;
    for (const char* name : {"chara_data_m",
                             "chara_grow_rarity_data_m",
                             "chara_grow_data_m",
                             "chara_appearance_data_m",
                             "skill_sub_passive_node_data_m",
                             "skill_active_data_m",
                             "skill_passive_data_m",
                             "skill_sub_passive_data_m",
                             "skill_param_up_data_m",
                             "type_revision_data_m",
                             "formation_data_m",
                             "formation_release_data_m",
                             "league2_data_m",
                             "league2_division_data_m",
                             "league2_reward_data_m",
                             "exhibition_data_m",
                             "exhibition_reward_data_m",
                             "team_btl_data_m",
                             "team_btl_chara_sp_data_m",
                             "event_data_m",
                             "chara_special_data_m",
                             "event2_league_chara_sp_data_m"}) {
      all.emplace_back(std::string("db/") + name + ".dat", "{}");
    }
    all.emplace_back("db/user_grow_data_m.dat",
                     R"({"1":{"lv":1,"exp":0,"add_act_max":0,"add_friend_max":0},)"
                     R"("2":{"lv":2,"exp":100,"add_act_max":1,"add_friend_max":1}})");
    all.emplace_back("db/item_data_m.dat",
                     R"({"4":{"item_id":4,"item_category":3,"item_name":"Gold","item_text":"",)"
                     R"("max_num":"0","effect":0,"g_ball":0,"sort_no":1}})");
    all.emplace_back("db/manage_build_release_data_m.dat",
                     R"({"1":{"man_id":1,"open_type":2,"open_release_lv":1,"company_lv":1}})");
    return all;
  }();
  return files;
}

class Chain : public StartupTest {
 protected:
  // The login answer with its league setting text (as written inside a JSON string).
  static std::string LoginJsonWithLeagueSetting(const std::string& json_text) {
    std::string json = LoginJson();
    json.insert(json.rfind('}'), R"(,"league_user_setting_data_i":")" + json_text + "\"");
    return json;
  }
  void WriteSampleMasters() {
    for (const auto& [name, json] : SampleMasters()) WriteInstallMaster(name, json);
  }
  bool ChainEnded() {
    return StepUntil([this] { return Mgr()->IsStartupGame() || Panel(); });
  }
  static engine::SceneObject* Panel() {
    return GameLib::ErrorPanelCtrl::GetInstance()->PanelObject();
  }
  static std::string PanelErrorCode() {
    engine::SceneObject* label = Panel() ? Panel()->Find("Window/CaseCancel/ErrorCode") : nullptr;
    auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
};

TEST_F(Chain, NewDeviceLooksUpDomainsLoadsMastersAndCreatesOneAccount) {
  ServeDomain();
  WriteSampleMasters();
  WriteInstallMaster("db/achievement_data_m.dat", R"({"7":{"id":7}})");
  server.Answer(coretest::kCreateUserPath, LoginJson());
  StartChain(true, true);
  // A second scene start while the chain runs waits for it instead of running beside it.
  StartChain(true, true);
  ASSERT_TRUE(ChainEnded());
  ASSERT_TRUE(StepUntil([this] { return Mgr()->IsStartupOK(); }));
  EXPECT_EQ(Panel(), nullptr);

  EXPECT_TRUE(Mgr()->IsLoadedDbMaster());
  ASSERT_NE(GameLib::MasterTables::Instance().Table("achievement_data_m"), nullptr);
  EXPECT_EQ(*GameLib::MasterTables::Instance().Table("achievement_data_m"),
            (Dict{{"7", Value(Dict{{"id", 7}})}}));
  EXPECT_EQ(GameLib::GameMgr::GetUserGrowData_fromExp(99)._lv, 2);
  EXPECT_EQ(GameLib::GameMgr::GetObjectData2(3, 0, 500, -1, 10000)->_object_name, "Gold")
      << "gold rewards are named from the loaded item master";
  EXPECT_EQ(Common::web_domain(), server.BaseUrl());
  EXPECT_EQ(server.Calls(coretest::kDomainPath).size(), 1u);
  const auto creates = server.Calls(coretest::kCreateUserPath);
  ASSERT_EQ(creates.size(), 1u) << "one device, one account";
  EXPECT_EQ(creates[0].Field("id_token"), "");
  EXPECT_EQ(creates[0].Field("get_vheart"), "0");
  EXPECT_TRUE(server.Calls(coretest::kGetUserDataPath).empty());

  EXPECT_EQ(UserData::GetUserId(), 4711);
  ASSERT_NE(Mgr()->GetCharaData(345), nullptr);
  EXPECT_EQ(Mgr()->GetCharaData(345)->_chara_id, 3001);
  ASSERT_EQ(Mgr()->GetDeckDataAry().size(), 6u) << "decks 2 to 6 cloned from deck 1";
  EXPECT_EQ(Mgr()->GetDeckData(4)->_deck_id, 4);
  EXPECT_EQ(Mgr()->GetSettingDeckId_PositionList(345).size(), 6u);
  EXPECT_EQ(Mgr()->GetConstData("SCOUT_COST"), "30");
  EXPECT_EQ(Mgr()->GetLeagueState(), 2);
  EXPECT_TRUE(Mgr()->IsLeagueState_PlayGame());
  EXPECT_EQ(Mgr()->GetTutorialSceneNum("ownerroom"), 3);
  EXPECT_TRUE(GameLib::ApplicationSettingData::getFriendInviteViewFlg());
  EXPECT_TRUE(UserData::GetLoginBonusFlag());
}

// An install the download scene holds for the player's confirmation.
class HeldInstall : public GameLib::StartupAssetHooks {
 public:
  bool IsInstallIdle() const override { return !started; }
  void StartInstall() override { started = true; }
  InstallProgress PollInstall() override {
    return released ? InstallProgress::Complete : InstallProgress::Running;
  }
  bool started = false;
  bool released = false;
};

// The download scene's chain installs without logging in and may wait for the player; a scene
// that needs the account, started meanwhile, waits for its own chain (the end of the
// download's does not let it start on a device without an account), and one that needs
// neither does not wait at all.
TEST_F(Chain, ASceneThatNeedsTheAccountWaitsForItsOwnChain) {
  ServeDomain();
  WriteSampleMasters();
  auto install = std::make_shared<HeldInstall>();
  GameLib::StartupAssetHooks::Install(install);
  server.Answer(coretest::kCreateUserPath, LoginJson());
  StartChain(true, false);
  ASSERT_TRUE(StepUntil([&install] { return install->started; }));
  StartChain(true, true);
  h.Step(5);
  EXPECT_FALSE(Mgr()->IsStartupGame());
  // The title, where the download's confirmation leads while the install waits for it, starts
  // at once: it has nothing to wait for.
  StartChain(false, false);
  h.Step(2);
  EXPECT_TRUE(Mgr()->IsStartupGame());
  StartChain(true, true);
  h.Step(2);
  EXPECT_FALSE(Mgr()->IsStartupGame());
  install->released = true;
  ASSERT_TRUE(StepUntil([this] { return Mgr()->IsStartupGame(); }));
  EXPECT_EQ(server.Calls(coretest::kCreateUserPath).size(), 1u);
  EXPECT_EQ(UserData::GetUserId(), 4711);
  EXPECT_TRUE(Mgr()->IsStartupOK());
}

TEST_F(Chain, ReturningDeviceAsksForItsAccountWithAToken) {
  GameLib::StartupAssetHooks::Install(std::make_shared<coretest::InstalledAssets>());
  ASSERT_TRUE(UserData::SetUserData_fromResponseStr("0\t77\tuu\tsv\tiv\t3\tK\t5\tO\tC"));
  server.Answer(coretest::kGetUserDataPath, LoginJson(77));
  StartChain(true, true);
  ASSERT_TRUE(ChainEnded());
  EXPECT_TRUE(Mgr()->IsStartupOK());
  const auto calls = server.Calls(coretest::kGetUserDataPath);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("user_id"), "77");
  EXPECT_FALSE(server.Calls(coretest::kTokenPath).empty());
  EXPECT_TRUE(server.Calls(coretest::kCreateUserPath).empty());
  EXPECT_EQ(UserData::getMinigameVHeart(), 2);
  EXPECT_FALSE(Mgr()->IsLoadedDbMaster()) << "the install had run: no master load here";
}

TEST_F(Chain, LookupFallsBackToTheSecondServerAndRefusesUnsafeAnswers) {
  std::atomic<int> calls{0};
  const std::string good = DomainJson();
  server.Handle(coretest::kDomainPath, [&](const testsupport::EnvelopeServer::Call&) {
    // The first server names a host that would reach into the path.
    if (calls++ == 0)
      return testsupport::LoopbackResponse(R"({"res_code":0,"web_domain":"a/../b"})");
    return testsupport::LoopbackResponse(good);
  });
  engine::Routine lookup = Mgr()->GetDomainCoroutine();
  Mgr()->GetSystemScenebehaviour()->StartRoutine(std::move(lookup));
  ASSERT_TRUE(StepUntil([] { return Common::web_domain().has_value(); }));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Common::web_domain(), server.BaseUrl());
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(Chain, BothServersFailingShowTheRetryPanelWhichAsksTheFirstAgain) {
  ServeDomain(R"({"res_code":1})");
  engine::Routine lookup = Mgr()->GetDomainCoroutine();
  Mgr()->GetSystemScenebehaviour()->StartRoutine(std::move(lookup));
  ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
  EXPECT_EQ(server.Calls(coretest::kDomainPath).size(), 2u);
  ServeDomain();
  ASSERT_TRUE(h.TapOn(Panel()->name() + "/Window/CaseRetry/RetryButton"));
  ASSERT_TRUE(StepUntil([] { return Common::web_domain().has_value(); }));
  EXPECT_EQ(server.Calls(coretest::kDomainPath).size(), 3u);
}

TEST_F(Chain, ADamagedMasterFileEndsTheLoadOnAPanelAndIsRemoved) {
  ServeDomain();
  WriteSampleMasters();
  // A table after the damaged file, which a reading thread may build before the load gets
  // there: the failed load publishes it no more than it reads it.
  WriteInstallMaster("db/achievement_data_m.dat", "{}");
  const std::string broken = Common::GetLocalInstallFilePath("db/formation_data_m.dat");
  ASSERT_TRUE(engine::Files::WriteFile(broken, std::string_view("not enciphered")));
  StartChain(true, true);
  ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
  EXPECT_TRUE(Mgr()->IsMasterLoadFailed());
  EXPECT_EQ(GameLib::MasterTables::Instance().Table("achievement_data_m"), nullptr);
  EXPECT_NE(GameLib::MasterTables::Instance().Built<GameLib::UserGrowTable>(
                GameLib::UserGrowTable::kTableName),
            nullptr)
      << "the tables before it stay published";
  EXPECT_NE(Mgr()->MasterLoadError().find("db/formation_data_m.dat"), std::string::npos);
  EXPECT_FALSE(engine::Files::Exists(broken)) << "the next install fetches it again";
  EXPECT_FALSE(Mgr()->IsStartupGame());
  EXPECT_TRUE(server.Calls(coretest::kCreateUserPath).empty()) << "no login on half a master set";
}

TEST_F(Chain, MalformedBootDataEndsLikeAnUnreadableAnswerAndKeepsTheStores) {
  GameLib::StartupAssetHooks::Install(std::make_shared<coretest::InstalledAssets>());
  Dict consts{{"KEEP", "1"}};
  Mgr()->SetConstData(&consts);
  std::string json = LoginJson();
  json.replace(json.find("28:3"), 4, "28-3");
  server.Answer(coretest::kCreateUserPath, json);
  StartChain(false, true);
  ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelErrorCode(), "Error Code: 1003");
  EXPECT_FALSE(Mgr()->IsUserCheckCmp());
  EXPECT_EQ(Mgr()->GetCharaData(345), nullptr) << "not half applied";
  EXPECT_TRUE(Mgr()->GetDeckDataAry().empty());
  EXPECT_EQ(Mgr()->GetConstData("KEEP"), "1");
}

// The league setting of the login answer: "version<TAB>uniform colour type", taken whole or,
// when it does not read, with nothing else of the answer.
TEST_F(Chain, LoginLeagueSettingIsTheOwnUsersOrMakesTheAnswerUnreadable) {
  GameLib::StartupAssetHooks::Install(std::make_shared<coretest::InstalledAssets>());
  server.Answer(coretest::kCreateUserPath, LoginJsonWithLeagueSetting("1\\t4"));
  StartChain(false, true);
  ASSERT_TRUE(StepUntil([this] { return Mgr()->IsUserCheckCmp(); }));
  EXPECT_EQ(static_cast<int32_t>(UserData::GetLeagueUserSettingDataI().GetSelectUniformColorType()),
            4);
  EXPECT_EQ(UserData::GetLeagueUserSettingDataI()._user_id, 4711);
}

TEST_F(Chain, AnUnreadableLoginLeagueSettingAppliesNothing) {
  GameLib::StartupAssetHooks::Install(std::make_shared<coretest::InstalledAssets>());
  server.Answer(coretest::kCreateUserPath, LoginJsonWithLeagueSetting("1\\t14"));
  StartChain(false, true);
  ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelErrorCode(), "Error Code: 1003");
  EXPECT_EQ(UserData::GetUserId(), -1) << "the account record is not taken either";
  EXPECT_EQ(Mgr()->GetCharaData(345), nullptr);
}

TEST_F(Chain, AMalformedSystemKeyMakesTheAnswerUnreadable) {
  Mgr();
  server.Answer("/web/user/a.php", R"({"res_code":0,"set_timer":"soon"})");
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::GetWebServerURL("web/user/a.php"));
  request->SetChkTokenFlg(false);
  request->SetCallBack([](HttpRequest2&) {}, [](HttpRequest2&) {});
  request->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
  EXPECT_EQ(PanelErrorCode(), "Error Code: 1003");
}

// A full disk at the first start: the server has made the account and its save fails. The
// player sees the save panel naming the user file, the login goes no further, and every retry
// saves the same account; a reset meanwhile logs in with it rather than asking for a second.
TEST_F(Chain, AnAccountThatCannotBeSavedIsKeptUntilARetryStoresIt) {
  GameLib::StartupAssetHooks::Install(std::make_shared<coretest::InstalledAssets>());
  server.Answer(coretest::kCreateUserPath, LoginJson());
  auto shown_text = [] {
    engine::SceneObject* label = Panel() ? Panel()->Find("Window/Message") : nullptr;
    auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr;
    return text ? text->text() : std::string("<none>");
  };
  {
    const testsupport::FileSizeLimit full(64);
    StartChain(false, true);
    ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
    EXPECT_NE(shown_text().find("the disk is full or not writable"), std::string::npos)
        << shown_text();
    EXPECT_NE(shown_text().find(UserData::GetFileName()), std::string::npos) << shown_text();
    EXPECT_EQ(Panel()->Find("Window/CaseCancel"), nullptr) << "no way past but a save";
    EXPECT_EQ(UserData::GetUserId(), 4711) << "the answer is kept in memory";
    // Still full: the retry fails and asks again.
    ASSERT_TRUE(h.TapOn(Panel()->name() + "/Window/CaseRetry/RetryButton"));
    ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
    h.Step(10);
    EXPECT_FALSE(Mgr()->IsUserCheckCmp());
    EXPECT_FALSE(engine::Files::Exists(UserData::GetFileName()));
  }
  ASSERT_TRUE(h.TapOn(Panel()->name() + "/Window/CaseRetry/RetryButton"));
  ASSERT_TRUE(StepUntil([this] { return Mgr()->IsUserCheckCmp(); }));
  EXPECT_EQ(Panel(), nullptr);
  UserData::ResetToDefaults();
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_EQ(UserData::GetUserId(), 4711);
  EXPECT_EQ(UserData::GetUUId(), "uuid-9");
  EXPECT_EQ(server.Calls(coretest::kCreateUserPath).size(), 1u);
}

TEST_F(Chain, AResetWhileTheAccountIsUnsavedLogsInWithItInsteadOfMakingASecond) {
  GameLib::StartupAssetHooks::Install(std::make_shared<coretest::InstalledAssets>());
  server.Answer(coretest::kCreateUserPath, LoginJson());
  server.Answer(coretest::kGetUserDataPath, LoginJson(4711));
  {
    const testsupport::FileSizeLimit full(64);
    StartChain(false, true);
    ASSERT_TRUE(StepUntil([] { return Panel() != nullptr; }));
    // The system reset: the game manager and its routines go, the panel with them.
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
    GameLib::GameMgr::FreeInstance();
    h.Step();
  }
  StartChain(false, true);
  ASSERT_TRUE(StepUntil([this] { return Mgr()->IsUserCheckCmp(); }));
  EXPECT_EQ(server.Calls(coretest::kCreateUserPath).size(), 1u) << "one device, one account";
  const auto calls = server.Calls(coretest::kGetUserDataPath);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("user_id"), "4711");
  UserData::ResetToDefaults();
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  EXPECT_EQ(UserData::GetUserId(), 4711);
}

TEST(DomainAnswerChecks, HostNamesAndPlainPaths) {
  using GameLib::DomainAnswer;
  for (const char* ok : {"example.com", "a-b.example.com", "127.0.0.1:8080", "localhost"}) {
    EXPECT_TRUE(DomainAnswer::IsHostName(ok)) << ok;
  }
  for (const char* bad :
       {"", "a..b", ".a", "a.", "a b", "a/b", "a@b", "a:0", "a:99999", "a:", "a:8x", "évil.com"}) {
    EXPECT_FALSE(DomainAnswer::IsHostName(bad)) << bad;
  }
  for (const char* ok : {"", "web/", "web/php/", "a_b/c-d.e"}) {
    EXPECT_TRUE(DomainAnswer::IsPlainPath(ok)) << ok;
  }
  for (const char* bad : {"/", "../x", "a/../b", "a//b", "./a", "a?b", "a%2e", "a\\b"}) {
    EXPECT_FALSE(DomainAnswer::IsPlainPath(bad)) << bad;
  }
}

}  // namespace
