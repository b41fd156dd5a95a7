// What the start-up wiring gives the social data and the developer hooks: the developer
// connection number in the domain lookup and the overlays (developer builds only), the vote
// block's builder, the posting link in the local settings, the achievement master's reader.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/masters/MasterLoad.h"
#include "data/LocalData.h"
#include "data/debug/DebugConnectionFolder.h"
#include "data/debug/DeveloperBuild.h"
#include "data/master/MasterTables.h"
#include "data/user/UserDataManager.h"
#include "engine/web/WebViewObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/HomeHooks.h"
#include "net/codec/CodecProviders.h"
#include "social_data/achievement/AchiementDataManager.h"
#include "social_data/posting/PostingMgr.h"
#include "social_data/vote/VoteData.h"
#include "tests/app/ClientReset.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/EnvelopeServer.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace {

// Runs the wired client against a local server and a temporary data folder, then checks what
// reaches the social data, the debug overlays, the settings file and the help dialog. Several
// tests hold in both kinds of build by comparing with IsDeveloperBuild and returning early where
// there is nothing more to see. The data folder and server address must be set before the wiring
// is installed. The teardown releases the client while the harness and server still exist.
class SocialWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetDataDir(folder.path());
    config.server_url = server.BaseUrl();
    app::InstallSystemWiring(config);
  }
  void TearDown() override {
    // The connection number lives in a process-wide instance that one of the tests changes, so the
    // folder is started anew after each test.
    DebugConnectionFolder::GetInstance().Startup();
    GameLib::MasterTables::Instance().Clear();
    apptest::ReleaseClient(h);
  }
  static std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }

  // Members are built from top to bottom and destroyed in reverse, so the folder outlives the
  // harness and the server that come after it.
  testsupport::TempFolder folder;
  testsupport::Harness h;
  // The comma expression runs the install for its effect and stores true. Its place matters: the
  // codecs are installed before the server below is built.
  bool codecs = (InstallCodecProviders(), true);
  testsupport::EnvelopeServer server{Common::REQUEST_ENCRYPT_STR(), Common::RESPONSE_ENCRYPT_STR()};
  app::AppConfig config;
};

TEST_F(SocialWiring, DomainLookupSendsTheConnectionNumberOnlyFromADeveloperBuild) {
  server.loopback().Serve("*", "/web/common/exe_domain.php",
                          testsupport::LoopbackResponse(R"({"res_code":0})"));
  DebugConnectionFolder::GetInstance().SetConnectionNo(3);
  Mgr()->GetSystemScenebehaviour()->StartRoutine(Mgr()->GetDomainCoroutine());
  // The request travels over a real local connection, so the wait goes by real time and ends when
  // the server has recorded the call.
  ASSERT_TRUE(
      h.StepUntilRealtime([this] { return !server.Calls("/web/common/exe_domain.php").empty(); }));
  const auto calls = server.Calls("/web/common/exe_domain.php");
  ASSERT_FALSE(calls.empty());
  // The number 3 was set in any build, but outside a developer build the request still carries
  // "0".
  EXPECT_EQ(calls[0].Field("dbg_no"), Developer::IsDeveloperBuild() ? "3" : "0");
}

TEST_F(SocialWiring, DeveloperSwitchesAndOverlaysOnlyInADeveloperBuild) {
  const bool developer = Developer::IsDeveloperBuild();
  Mgr()->SetDebugMode(true);
  // Outside a developer build the switch has no effect: the mode still reads false after being set
  // to true.
  EXPECT_EQ(Mgr()->IsDebugMode(), developer);
  Mgr()->SetDebugDisp(true);
  // These are asserted, since the objects are dereferenced below in a developer build and must be
  // null in any other.
  ASSERT_EQ(Mgr()->GetDebugStatusObj() != nullptr, developer);
  ASSERT_EQ(Mgr()->GetDebugMemoryObj() != nullptr, developer);
  if (!developer) return;
  h.Step(2);
  auto* status =
      Mgr()->GetDebugStatusObj()->Find("text_version")->GetComponent<engine::TextLabel>();
  // rfind with position 0 can match at the start alone, so this is a prefix test; the user id
  // after it may be anything.
  EXPECT_EQ(status->text().rfind("ver:2019-07-23 17:05:30\nuser_id:", 0), 0u) << status->text();
  auto* memory = Mgr()->GetDebugMemoryObj()->Find("text_memory")->GetComponent<engine::TextLabel>();
  EXPECT_TRUE(memory->text().ends_with(" MB")) << memory->text();
  Mgr()->SetDebugDisp(false);
  // Turning the display off leaves the object in place and makes it inactive.
  EXPECT_FALSE(Mgr()->GetDebugStatusObj()->activeSelf());
  Mgr()->SetDebugMode(false);
  EXPECT_FALSE(Mgr()->IsDebugMode());
}

// A developer build shows the status and frame-rate overlays from the game manager's start
// on, over every scene; any other build makes none.
TEST_F(SocialWiring, ADeveloperBuildShowsTheOverlaysFromTheStart) {
  const bool developer = Developer::IsDeveloperBuild();
  // SetDebugDisp is not called in this test: the overlays must already be there from the manager's
  // start.
  engine::SceneObject* status = Mgr()->GetDebugStatusObj();
  engine::SceneObject* memory = Mgr()->GetDebugMemoryObj();
  ASSERT_EQ(status != nullptr, developer);
  ASSERT_EQ(memory != nullptr, developer);
  if (!developer) return;
  EXPECT_TRUE(status->activeInHierarchy());
  EXPECT_TRUE(memory->activeInHierarchy());
  // Frames of 1/30 s: the first interval's end gives the rate.
  h.StepSeconds(1.5);
  auto* rate = memory->Find("text_memory")->GetComponent<engine::TextLabel>();
  // Frames of 1/30 s give 30 a second, shown with two decimals. The memory figure varies from run
  // to run, so only its unit is checked.
  EXPECT_EQ(rate->text().rfind("30.00:FPS  ", 0), 0u) << rate->text();
  EXPECT_TRUE(rate->text().ends_with(" MB")) << rate->text();
  auto* stamp = status->Find("text_version")->GetComponent<engine::TextLabel>();
  // No connection number is chosen in this test, so the stamp ends with number 0.
  EXPECT_TRUE(stamp->text().ends_with("\nconnection: dbg0")) << stamp->text();
}

TEST_F(SocialWiring, VoteBlocksArriveAsTheirDataSet) {
  auto sets = GameLib::UserDataManager::GetInstance();
  // The block's fields are separated by a tab; the second one, 6, comes out as today's vote count.
  ASSERT_TRUE(sets->ApplyUdres(Value(Dict{{"7", Value("0\t6")}})));
  const auto block = RankingVote::VoteData::Held(false);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->_today_vote_num, 6);
  EXPECT_TRUE(block->IsValid());
}

TEST_F(SocialWiring, PostingLinkTravelsWithTheLocalSettings) {
  Dict link{
      {"AccessTokenResponse",
       Value(Dict{
           {"Token", "t-1"}, {"TokenSecret", "s-1"}, {"ScreenName", "owner"}, {"UserId", "42"}})}};
  // The link is saved, cleared from memory and loaded again. The check after the clear matters:
  // without it, a link that had merely stayed in memory would pass as one read from the file.
  PostingMgr::GetInstance()->SetMetaData(link);
  ASSERT_TRUE(PostingMgr::GetInstance()->IsAccessToken());
  ASSERT_TRUE(Mgr()->Loacl_data().Save());
  PostingMgr::GetInstance()->ClearData();
  ASSERT_FALSE(PostingMgr::GetInstance()->IsAccessToken());
  ASSERT_TRUE(Mgr()->Loacl_data().Load());
  ASSERT_TRUE(PostingMgr::GetInstance()->IsAccessToken());
  EXPECT_EQ(PostingMgr::GetInstance()->GetAccessToken()->ScreenName, "owner");
  // The settings file is the owner's alone: it holds the token secret.
  struct stat info {};
  ASSERT_EQ(stat(Mgr()->Loacl_data()._file_path.c_str(), &info), 0);
  // The mask 0077 keeps the group's and others' permission bits. Mode 0600 leaves 0, while 0644
  // would leave 0044 and fail.
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST_F(SocialWiring, AchievementMasterIsReadWithTheMasterLoad) {
  // The table must be published before the reader runs, because the reader takes its rows from
  // there.
  GameLib::MasterTables::Instance().Publish(
      AchiementDataManager::TABLE_NAME,
      std::make_shared<const Dict>(
          Dict{{"0", Value(Dict{{"achievement_id", 3}, {"google_play", "ID_THREE"}})}}));
  const auto readers = GameLib::PrepareFeatureMasterReaders();
  // The achievement reader comes first; the navigator's line index is named, after it.
  ASSERT_EQ(readers.size(), 2u);
  readers[0]();
  // The row is found by its achievement_id, 3, and not by its table key "0".
  EXPECT_EQ(AchiementDataManager::GetInstance()->GetAchiementIdentiferStr(3), "ID_THREE");
}

}  // namespace

namespace {

// The home's help pages (the other window's help and terms, the scout screens' help) open the
// social screens' help dialog; its close button and the back key close it, and it goes.
TEST_F(SocialWiring, AHelpPageOpensInTheHelpDialogThatItsButtonAndTheBackKeyClose) {
  // The dialog needs a scene to open in; an empty one will do.
  h.MakeScene("help_page_test", [] {});
  // The list of shown pages is shared by all web views, so it is emptied before the test reads its
  // last entry.
  engine::WebViewObject::ClearShownPages();
  // The second round also shows that the page can be opened again after the first dialog has gone.
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key);
    HomeHooks::Get().OpenHelpPage("web/html/help/help_menu.html");
    h.Step();
    engine::SceneObject* holder = engine::FindObject("HelpPage");
    ASSERT_NE(holder, nullptr);
    engine::SceneObject* dialog = holder->FindDeep("Dialog0");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeInHierarchy());
    ASSERT_FALSE(engine::WebViewObject::ShownPages().empty());
    // The page's address is searched for the path, because the full address may have more in front
    // of it.
    EXPECT_NE(engine::WebViewObject::ShownPages().back().find("web/html/help/help_menu.html"),
              std::string::npos);
    if (by_back_key) {
      // The key press goes through the back button controller, so the open dialog must have
      // registered itself there.
      Mgr()->GetBackButtonCtrl()->OnPressBackButton();
    } else {
      dialog->Find("BtnClose")->GetComponent<ButtonAction>()->Action();
    }
    // The closing is given two frames to finish before the holder is looked for.
    h.Step(2);
    EXPECT_EQ(engine::FindObject("HelpPage"), nullptr) << "the dialog went with its holder";
  }
}

}  // namespace
