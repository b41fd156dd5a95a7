// Loads by control key through the asset bank: local files, downloads from the loopback
// server, joins, releases, abandoned loads and the shared retry panel.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/load/AssetBank.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/MissingAssets.h"
#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/singleton/Singleton.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

using GameLib::AssetBank;
using GameLib::GameAssetMgr;

class Requester : public engine::Component {};

// A bundle of one picture.
std::string PictureBytes() {
  auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
  EXPECT_TRUE(png);
  const auto bytes = GameLib::AssetBundle::Pack({{"gauge.png", png.value_or("")}});
  return std::string(bytes.begin(), bytes.end());
}

class AssetLoadTest : public ::testing::Test {
 protected:
  AssetLoadTest() : old_folder(CommonConfig::AssetFolder()) {
    engine::Files::SetDataDir(data.path());
    CommonConfig::set_asset_domain(server.Url("/"));
    CommonConfig::SetAssetFolder("");
    requester = engine::CreateObject("scene")->AddComponent<Requester>();
    mgr = GameAssetMgr::GetInstance();
    // A game manager left by another test has lost its system object with its engine.
    GameLib::GameMgr::FreeInstance();
  }
  ~AssetLoadTest() override {
    GameLib::MissingAssets::Forget();
    GameLib::GameMgr::FreeInstance();
    mgr.reset();
    SingletonDestroyer::RemoveAllInheritancedClass();
    CommonConfig::ResetDomain();
    CommonConfig::SetAssetFolder(old_folder);
    engine::Files::SetDataDir("");
  }

  // The path the server sees for a bank name's ".dat" file.
  static std::string ServerPath(const std::string& bank_name) {
    return "/" + CommonConfig::PLATFORM_NAME + "/" + bank_name + ".dat";
  }
  void PutLocal(const std::string& path) {
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, PictureBytes()));
  }
  bool StepUntilEnd(const std::string& key) {
    return h.StepUntilRealtime([&] { return mgr->IsEndLoadAsset(key); });
  }

  testsupport::LoopbackServer server;
  std::string old_folder;
  testsupport::Harness h;
  testsupport::TempFolder data;
  Requester* requester = nullptr;
  std::shared_ptr<GameAssetMgr> mgr;
};

TEST_F(AssetLoadTest, OneEntrySharedByKeysUntilTheLastRelease) {
  PutLocal(CommonConfig::GetLocalInstallFilePath("chara/0012/chara_0012_icon_0102.dat"));
  const std::string name = GameAssetMgr::GetPath_chara_icon(12, 1, 2);
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "A");
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "A");
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "B");
  EXPECT_FALSE(mgr->IsEndLoadAsset("A"));
  EXPECT_TRUE(mgr->IsEndLoadAsset("never used"));
  ASSERT_TRUE(StepUntilEnd("A"));
  EXPECT_TRUE(mgr->IsEndLoadAsset("B"));
  auto& bank = mgr->GetAssetBank();
  EXPECT_EQ(bank.RefCount(GameAssetMgr::ASSET_TYPE_CHARA_ICON, name), 2);
  EXPECT_TRUE(mgr->IsLoadAsset(name));
  EXPECT_EQ(mgr->LoadAll(GameAssetMgr::ASSET_TYPE_CHARA_ICON, name).size(), 1u);

  mgr->ReleaseAsset("A");
  EXPECT_TRUE(mgr->IsLoadAsset(name));
  mgr->ReleaseAsset("B");
  EXPECT_FALSE(mgr->IsLoadAsset(name));
  EXPECT_EQ(bank.GetNode(GameAssetMgr::ASSET_TYPE_CHARA_ICON, name), nullptr);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetLoadTest, DownloadIsWrittenOnceAndEveryJoinerIsCalledBack) {
  const std::string name = GameAssetMgr::GetPath_chara(101, 1, 2);
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse(PictureBytes()));
  int written_a = 0, written_b = 0;
  mgr->StartLoadAsset_Chara_Sub(requester, 101, 1, 2, "A", [&] { ++written_a; });
  mgr->StartLoadAsset_Chara_Sub(requester, 101, 1, 2, "B", [&] { ++written_b; });
  ASSERT_TRUE(StepUntilEnd("A"));
  // The write ends on the file cache's thread, after the bundle is in the bank.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return written_a && written_b; }));
  h.Step(3);
  EXPECT_EQ(written_a, 1);
  EXPECT_EQ(written_b, 1);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_NE(server.Requests()[0].query.find("&v="), std::string::npos);
  // Heroines above 100 live in the data cache.
  const std::string local = CommonConfig::GetDataCacheDirPath() + "chara/0101/chara_0101_0102.dat";
  auto saved = engine::Files::ReadFile(local);
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::string(saved->begin(), saved->end()), PictureBytes());

  // The next load reads the local file.
  mgr->ReleaseAll();
  mgr->StartLoadAsset_Chara(requester, 101, 1, 2, "C");
  ASSERT_TRUE(StepUntilEnd("C"));
  EXPECT_TRUE(mgr->IsLoadAsset(name));
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(AssetLoadTest, AbandonedLoadIsRestartedByALiveJoin) {
  PutLocal(CommonConfig::GetDataCacheDirPath() + "bg/bg_0003.dat");
  auto* gone = engine::CreateObject("gone")->AddComponent<Requester>();
  mgr->StartLoadAsset_Bg(gone, 3, "A");
  engine::DestroyImmediate(gone->gameObject());
  h.Step(5);
  EXPECT_FALSE(mgr->IsEndLoadAsset("A"));
  mgr->StartLoadAsset_Bg(requester, 3, "B");
  ASSERT_TRUE(StepUntilEnd("B"));
  EXPECT_TRUE(mgr->IsEndLoadAsset("A"));
  EXPECT_EQ(mgr->LoadAll2_bg(3).size(), 1u);
}

TEST_F(AssetLoadTest, ReleasedWhileDownloadingStillWritesTheFile) {
  const std::string name = GameAssetMgr::GetPath_chara_league(150);
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse(PictureBytes()).Delay(50));
  bool written = false;
  mgr->StartLoadAsset_CharaLeague_Sub(requester, 150, "A", [&] { written = true; });
  h.Step(2);
  mgr->ReleaseAsset("A");
  EXPECT_EQ(mgr->GetAssetBank().GetNode(GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE, name), nullptr);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return written; }));
  EXPECT_TRUE(engine::Files::Exists(CommonConfig::GetDataCacheDirPath() +
                                    "chara/0150/chara_0150_league.dat"));
  EXPECT_FALSE(mgr->IsLoadAsset(name));
}

TEST_F(AssetLoadTest, FailuresShareOnePanelAndOneRetryRestartsThemAll) {
  std::atomic<int> calls{0};
  testsupport::LoopbackResponse flaky;
  flaky.handler = [&](const testsupport::LoopbackRequest&) {
    return ++calls <= 2 ? testsupport::LoopbackResponse("", 500)
                        : testsupport::LoopbackResponse(PictureBytes());
  };
  server.Serve("GET", ServerPath(GameAssetMgr::GetPath_chara(120, 1, 1)), flaky);
  server.Serve("GET", ServerPath(GameAssetMgr::GetPath_chara(121, 1, 1)), flaky);
  mgr->StartLoadAsset_Chara(requester, 120, 1, 1, "K");
  mgr->StartLoadAsset_Chara(requester, 121, 1, 1, "K");
  auto& bank = mgr->GetAssetBank();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return calls.load() >= 2; }));
  h.Step(3);
  EXPECT_TRUE(bank.IsErrorDisp());
  EXPECT_FALSE(mgr->IsEndLoadAsset("K"));
  h.Step(5);
  EXPECT_EQ(calls.load(), 2);  // nothing retried without the answer
  bank._onClickRetryBtn();
  ASSERT_TRUE(StepUntilEnd("K"));
  EXPECT_EQ(calls.load(), 4);
}

// Every kind of bundle load: a bundle the server lacks (404) ends its key with nothing held,
// nothing written and no panel, logged once, and is asked for again by a later load; a failure
// of the server or a time-out waits on the retry panel.
TEST_F(AssetLoadTest, ABundleTheServerLacksEndsAsNoneWhileOtherFailuresWaitForRetry) {
  struct Kind {
    const char* what;
    std::string bank_name;
    std::string server_path;  // without the platform folder
    std::function<void(Requester* asker, const std::string& key)> start;
  };
  const std::vector<Kind> kinds = {
      {"heroine icon", GameAssetMgr::GetPath_chara_icon(131, 1, 1), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_CharaIcon(asker, 131, 1, 1, key);
       }},
      {"heroine picture", GameAssetMgr::GetPath_chara(131, 1, 1), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_Chara(asker, 131, 1, 1, key);
       }},
      {"heroine cut-in", GameAssetMgr::GetPath_chara_cutin(131, 0, 0), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_CharaCutin(asker, 131, 0, 0, key);
       }},
      {"heroine match picture", GameAssetMgr::GetPath_chara_league(131, false), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_CharaLeague(asker, 131, key);
       }},
      {"uniform", GameAssetMgr::GetPath_chara_uniform3("01_000_00001", false), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_CharaUniform3(asker, "01_000_00001", key);
       }},
      {"background", GameAssetMgr::GetPath_bg(7), "",
       [&](Requester* asker, const std::string& key) { mgr->StartLoadAsset_Bg(asker, 7, key); }},
      {"match background", GameAssetMgr::GetPath_LeagueBg(7), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_LeagueBg(asker, 7, key);
       }},
      {"item picture", GameAssetMgr::GetPath_item(17), "",
       [&](Requester* asker, const std::string& key) { mgr->StartLoadAsset_Item(asker, 17, key); }},
      {"event banner", GameAssetMgr::GetPath_EventBanner(7), "",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_EventBanner(asker, 7, key);
       }},
      {"sprite animations", "ssp5/ssp_walk", "ssp5/ssp_walk",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_Ssp(asker, "ssp_walk", key);
       }},
      {"scout animations", "ssp5/scout2_ssp_09", "ssp5/scout2_ssp_09",
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_ScoutSSP(asker, "09", key);
       }},
      {"skill animations", GameAssetMgr::GetPath_LeagueSkillSsp("shoot", 7),
       GameAssetMgr::GetPath_LeagueSkillSsp("shoot", 7),
       [&](Requester* asker, const std::string& key) {
         mgr->StartLoadAsset_LeagueSkillSSP(asker, "shoot", 7, key);
       }},
  };
  struct Failure {
    int status;  // 0: no answer before the time-out
    bool panel;  // the key waits on the retry panel; else it has ended with nothing held
  };
  // The not-there case last: its second request writes the bundle to the kind's local file.
  const Failure failures[] = {{500, true}, {0, true}, {404, false}};
  const int32_t saved_timeout = CommonConfig::DataDownloadTimeOut();
  std::atomic<int> not_there_lines{0};
  const int hook = engine::AddLogHook([&](engine::LogLevel, std::string_view line) {
    if (line.find("the server has no") != std::string_view::npos) ++not_there_lines;
  });
  auto& bank = mgr->GetAssetBank();
  auto panel = GameLib::ErrorPanelCtrl::GetInstance();
  int case_no = 0;
  for (const Kind& kind : kinds) {
    const int32_t type = GameAssetMgr::GetAssetType(kind.bank_name);
    const std::string path =
        "/" + CommonConfig::PLATFORM_NAME + "/" +
        (kind.server_path.empty() ? kind.bank_name + ".dat" : kind.server_path);
    for (const Failure& failure : failures) {
      SCOPED_TRACE(testing::Message() << kind.what << ", status " << failure.status);
      // Shared with the server's handler, which a late answer may still reach after the loop
      // has moved on.
      auto calls = std::make_shared<std::atomic<int>>(0);
      testsupport::LoopbackResponse answer;
      answer.handler = [calls, status = failure.status](const testsupport::LoopbackRequest&) {
        ++*calls;
        return status ? testsupport::LoopbackResponse("", status)
                      : testsupport::LoopbackResponse().Stall();
      };
      // One second of the manual clock: the stalled case times out within 30 frames.
      CommonConfig::SetDataDownloadTimeOut(failure.status ? saved_timeout : 1);
      server.Serve("GET", path, answer);
      const std::string key = "K" + std::to_string(++case_no);
      const int lines = not_there_lines.load();
      // A load left on the panel ends with its requester, so it asks no later case's server.
      auto* asker = engine::CreateObject("asker")->AddComponent<Requester>();
      kind.start(asker, key);
      ASSERT_TRUE(h.StepUntilRealtime(
          [&] { return calls->load() >= 1 && (bank.IsErrorDisp() || mgr->IsEndLoadAsset(key)); }));
      h.Step(3);
      EXPECT_EQ(bank.IsErrorDisp(), failure.panel);
      EXPECT_EQ(panel->IsErrorPanel(), failure.panel);
      EXPECT_EQ(mgr->IsEndLoadAsset(key), !failure.panel);
      EXPECT_EQ(bank.GetNode(type, kind.bank_name) == nullptr, !failure.panel)
          << "an empty end leaves the bank";
      EXPECT_FALSE(mgr->IsLoadAsset(kind.bank_name));
      if (failure.panel) {
        engine::DestroyImmediate(asker->gameObject());
        mgr->ReleaseAsset(key, true);
        panel->EndErrorPanel();
        bank._onClickRetryBtn();
        h.Step(3);
        continue;
      }
      EXPECT_EQ(not_there_lines.load(), lines + 1) << "logged once";
      h.Step(30);
      EXPECT_EQ(calls->load(), 1) << "not asked again by itself";
      // Asked again in the same run, the key ends at once and the server is not asked.
      server.Serve("GET", path, testsupport::LoopbackResponse(PictureBytes()));
      kind.start(asker, key);
      EXPECT_TRUE(mgr->IsEndLoadAsset(key));
      h.Step(3);
      EXPECT_EQ(calls->load(), 1) << "remembered as not there";
      EXPECT_EQ(not_there_lines.load(), lines + 1);
      // Once the memory is emptied (an install, a cache clearing), a bundle there now loads.
      GameLib::MissingAssets::Forget();
      kind.start(asker, key);
      ASSERT_TRUE(StepUntilEnd(key));
      EXPECT_TRUE(mgr->IsLoadAsset(kind.bank_name));
      mgr->ReleaseAsset(key);
    }
  }
  engine::RemoveLogHook(hook);
  CommonConfig::SetDataDownloadTimeOut(saved_timeout);
}

// Each missing bundle is asked for once a run, however many keys and screens ask for it; a new
// asset version (another address) asks anew, and the memory is bounded.
TEST_F(AssetLoadTest, AMissingBundleIsAskedForOnceARun) {
  constexpr int kIcons = 40;
  for (const char* key : {"first screen", "second screen", "first screen"}) {
    for (int id = 0; id < kIcons; ++id)
      mgr->StartLoadAsset_CharaIcon(requester, 200 + id, 1, 1, key);
    ASSERT_TRUE(StepUntilEnd(key));
    mgr->ReleaseAsset(key);
  }
  EXPECT_EQ(server.RequestCount(), static_cast<size_t>(kIcons));
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());

  // Every joiner and later request hears of it, so a download to disk counts it failed.
  int missing = 0;
  mgr->StartLoadAsset_Chara_ToDisk(250, 1, 1, "CACHE_LOAD_KEY", nullptr, [&] { ++missing; });
  mgr->StartLoadAsset_Chara_ToDisk(250, 1, 1, "CACHE_LOAD_KEY", nullptr, [&] { ++missing; });
  ASSERT_TRUE(h.StepUntilRealtime([&] { return missing == 2; }));
  const size_t asked = server.RequestCount();
  mgr->StartLoadAsset_Chara_ToDisk(250, 1, 1, "CACHE_LOAD_KEY", nullptr, [&] { ++missing; });
  EXPECT_EQ(missing, 2) << "told from the frame loop, not inside the call";
  ASSERT_TRUE(h.StepUntilRealtime([&] { return missing == 3; }));
  EXPECT_EQ(server.RequestCount(), asked);

  const int32_t saved = CommonConfig::CHARA_CACHE_NO;
  CommonConfig::CHARA_CACHE_NO = saved + 1;
  mgr->StartLoadAsset_CharaIcon(requester, 200, 1, 1, "new version");
  ASSERT_TRUE(StepUntilEnd("new version"));
  CommonConfig::CHARA_CACHE_NO = saved;
  EXPECT_EQ(server.RequestCount(), asked + 1);

  for (size_t i = 0; i <= GameLib::MissingAssets::MAX_NUM; ++i)
    GameLib::MissingAssets::Remember("http://x/" + std::to_string(i));
  EXPECT_EQ(GameLib::MissingAssets::Count(), GameLib::MissingAssets::MAX_NUM);
  EXPECT_FALSE(GameLib::MissingAssets::IsMissing("http://x/0")) << "the oldest goes first";
  EXPECT_TRUE(GameLib::MissingAssets::IsMissing("http://x/1"));
}

// A request of a bundle known missing hears "not found" in the next frame whoever asked: a
// requester on an inactive object (which runs no routines) too; one destroyed meanwhile does
// not, as it would not hear of a load.
TEST_F(AssetLoadTest, EveryRequestOfAKnownMissingBundleGetsItsEnd) {
  struct Counting : AssetBank::ConnectEndCallbackObject {
    explicit Counting(int& count) : count(count) {}
    void NotFound() override { ++count; }
    int& count;
  };
  const std::string url = server.Url(ServerPath("gone/bundle"));
  GameLib::MissingAssets::Remember(url);
  engine::SceneObject* hidden = engine::CreateObject("hidden");
  hidden->SetActive(false);
  Requester* inactive = hidden->AddComponent<Requester>();
  Requester* doomed = engine::CreateObject("doomed")->AddComponent<Requester>();
  int told_active = 0, told_inactive = 0, told_none = 0, told_doomed = 0;
  AssetBank& bank = mgr->GetAssetBank();
  const auto ask = [&](Requester* asker, int& count) {
    bank.StartReq_DL(GameAssetMgr::ASSET_TYPE_CHARA, asker, url, "gone/bundle", "K",
                     std::make_shared<Counting>(count), 0);
  };
  h.ClearErrors();
  ask(requester, told_active);
  ask(inactive, told_inactive);
  ask(nullptr, told_none);
  ask(doomed, told_doomed);
  engine::DestroyImmediate(doomed->gameObject());
  EXPECT_EQ(told_active + told_inactive + told_none, 0) << "told from the frame loop";
  h.Step(2);
  EXPECT_EQ(told_active, 1);
  EXPECT_EQ(told_inactive, 1);
  EXPECT_EQ(told_none, 1);
  EXPECT_EQ(told_doomed, 0);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  EXPECT_EQ(server.RequestCount(), 0u);
}

// With no time-out from the install information, a server that never finishes still ends the
// load on the retry panel once the default time-out has passed.
TEST_F(AssetLoadTest, AStalledDownloadEndsOnThePanelWithoutAGivenTimeOut) {
  const int32_t saved = CommonConfig::DataDownloadTimeOut();
  CommonConfig::SetDataDownloadTimeOut(0);
  const std::string name = GameAssetMgr::GetPath_bg(3);
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse().Stall());
  mgr->StartLoadAsset_Bg(requester, 3, "K");
  auto& bank = mgr->GetAssetBank();
  EXPECT_TRUE(h.StepUntil([&] { return bank.IsErrorDisp(); }, 40 * 30));
  EXPECT_FALSE(mgr->IsEndLoadAsset("K"));
  CommonConfig::SetDataDownloadTimeOut(saved);
}

// A heroine picture of the install's cache download that the server lacks is reported as
// missing, so the install counts it failed rather than waiting for it.
TEST_F(AssetLoadTest, AHeroineBundleToDiskTheServerLacksIsReportedMissing) {
  const std::string name = GameAssetMgr::GetPath_chara_cutin(132, 1, 2);
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse("", 404));
  bool written = false;
  bool missing = false;
  mgr->StartLoadAsset_CharaCutin_ToDisk(
      132, 1, 2, "CACHE_LOAD_KEY", [&] { written = true; }, [&] { missing = true; });
  ASSERT_TRUE(h.StepUntilRealtime([&] { return missing; }));
  EXPECT_FALSE(written);
  EXPECT_TRUE(mgr->IsEndLoadAsset("CACHE_LOAD_KEY"));
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
}

// Ids that would leave their folder or change the address they go into (a space or a control
// character the transfer refuses, "?" and "#" that start a query or fragment) end as not there:
// no request, no panel.
TEST_F(AssetLoadTest, TextIdsThatLeaveTheirFolderOrChangeTheAddressAreRefused) {
  const std::string ids[] = {"../../../outside",
                             "a/../../b",
                             "..\\..\\outside",
                             "sub/name",
                             "",
                             std::string("nul\0x", 5),
                             "two words",
                             "tab\tid",
                             "new\nline",
                             "q?t=1",
                             "frag#x",
                             "pct%2F..",
                             "\xE2\x80\xAE"
                             "di"};
  for (const std::string& text : ids) {
    for (auto load : {&GameAssetMgr::StartLoadAsset_Ssp, &GameAssetMgr::StartLoadAsset_ScoutSSP,
                      &GameAssetMgr::StartLoadAsset_CharaUniform3}) {
      h.ClearErrors();
      (mgr.get()->*load)(requester, text, "K");
      EXPECT_FALSE(h.errors().empty()) << text;
    }
    h.ClearErrors();
    mgr->StartLoadAsset_LeagueSkillSSP(requester, text, 1, "K");
    EXPECT_FALSE(h.errors().empty()) << text;
  }
  h.Step(3);
  EXPECT_TRUE(mgr->IsEndLoadAsset("K"));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
}

// A negative id names no picture and asks the server for none; id 0 is the premium hearts'
// picture, which rewards and presents draw, and is fetched like any other.
TEST_F(AssetLoadTest, ItemPicturesOfNoItemAreNotAskedForButTheHeartsAre) {
  mgr->StartLoadAsset_Item(requester, -1, "K");
  h.Step(3);
  EXPECT_TRUE(mgr->IsEndLoadAsset("K"));
  EXPECT_EQ(server.RequestCount(), 0u);

  const std::string hearts = GameAssetMgr::GetPath_item(0);
  EXPECT_EQ(hearts, "item/item_00000000");
  server.Serve("GET", ServerPath(hearts), testsupport::LoopbackResponse(PictureBytes()));
  mgr->StartLoadAsset_Item(requester, 0, "H");
  ASSERT_TRUE(StepUntilEnd("H"));
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(mgr->IsLoadAsset(hearts));
}

// A packed voice set of one sound (the layout the file cache splits).
std::string VoicePack(const std::string& name, const std::string& sound) {
  std::string out;
  auto put = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  const std::string names = name + " \r\n";
  put(2);
  put(static_cast<uint32_t>(names.size()));
  put(static_cast<uint32_t>(sound.size()));
  return out + names + sound;
}

TEST_F(AssetLoadTest, VoicePacksGoToDiskUnderTheirKeyUntilWritten) {
  DataLoaderMgr::GetInstance()->setup(requester);
  server.Serve("GET", "/" + CommonConfig::PLATFORM_NAME + "/chara_voice3/chara_voice3_0101_02",
               testsupport::LoopbackResponse(VoicePack("6500", "ogg!")));
  int written = 0;
  mgr->StartLoadAsset_CharaVoice3(requester, 101, 2, "V", [&] { ++written; });
  mgr->StartLoadAsset_CharaVoice3_ToDisk(-1, 2, "V", [&] { ++written; });  // ignored
  EXPECT_FALSE(mgr->IsEndCache("V"));
  EXPECT_FALSE(mgr->IsEndLoadAsset("V"));
  ASSERT_TRUE(StepUntilEnd("V"));
  EXPECT_EQ(written, 1);
  EXPECT_EQ(engine::Files::ReadText(GameAssetMgr::GetCharaVoiceFilePath(101, 6500, 2, -1)), "ogg!");
  const std::string marker =
      CommonConfig::GetDataCacheDirPath() + GameAssetMgr::GetLocalVoice3ExistFilePath(101, 2);
  EXPECT_TRUE(engine::Files::Exists(marker));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_NE(server.Requests()[0].query.find("&v="), std::string::npos);

  // On disk already: called back at once, nothing queued or fetched.
  mgr->StartLoadAsset_CharaVoice3(requester, 101, 2, "W", [&] { ++written; });
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(mgr->IsEndLoadAsset("W"));
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(AssetLoadTest, FailedVoiceDownloadKeepsItsKeyOpen) {
  DataLoaderMgr::GetInstance()->setup(requester);
  server.Serve("GET", "/" + CommonConfig::PLATFORM_NAME + "/chara_voice1/chara_voice1_0120",
               testsupport::LoopbackResponse("", 500));
  bool written = false;
  mgr->StartLoadAsset_CharaVoice(requester, 120, 7, "V", [&] { written = true; });
  ASSERT_TRUE(h.StepUntilRealtime([&] { return server.RequestCount() == 1; }));
  h.Step(10);
  EXPECT_FALSE(written);
  EXPECT_FALSE(mgr->IsEndLoadAsset("V"));
}

TEST_F(AssetLoadTest, AVoiceSetTheServerLacksEndsItsKeyWithoutAPanel) {
  // Every kind of set: the screen waiting on the key goes on, its lines play silent.
  struct Case {
    const char* path;
    std::function<void(const GameAssetMgr::Callback&)> start;
  };
  const Case cases[] = {
      {"chara_voice1/chara_voice1_0120",
       [&](auto cb) { mgr->StartLoadAsset_CharaVoice(requester, 120, 1, "V", cb); }},
      {"chara_voice3/chara_voice3_0120_02",
       [&](auto cb) { mgr->StartLoadAsset_CharaVoice3(requester, 120, 2, "V", cb); }},
      {"chara_voice5/chara_voice5_0120_7",
       [&](auto cb) { mgr->StartLoadAsset_CharaVoice5(requester, 120, 7, "V", cb); }},
  };
  DataLoaderMgr::GetInstance()->setup(requester);
  auto panel = GameLib::ErrorPanelCtrl::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string url = "/" + CommonConfig::PLATFORM_NAME + "/" + c.path;
    server.Serve("GET", url, testsupport::LoopbackResponse("", 404));
    const size_t seen = server.RequestCount();
    bool written = false;
    c.start([&] { written = true; });
    EXPECT_FALSE(mgr->IsEndLoadAsset("V"));
    ASSERT_TRUE(StepUntilEnd("V"));
    EXPECT_EQ(server.RequestCount(), seen + 1);
    EXPECT_FALSE(written) << "nothing was written";
    EXPECT_FALSE(panel->IsErrorPanel());
    EXPECT_TRUE(DataLoaderMgr::GetInstance()->isLoadingEnd());
  }
  // Not remembered as missing: a later load asks again, and a set that is there now lands.
  server.Serve("GET", "/" + CommonConfig::PLATFORM_NAME + "/chara_voice1/chara_voice1_0120",
               testsupport::LoopbackResponse(VoicePack("0001", "ogg!")));
  bool written = false;
  mgr->StartLoadAsset_CharaVoice(requester, 120, 1, "V", [&] { written = true; });
  ASSERT_TRUE(StepUntilEnd("V"));
  EXPECT_TRUE(written);
  EXPECT_EQ(engine::Files::ReadText(GameAssetMgr::GetCharaVoiceFilePath(120, 1, 0, -1)), "ogg!");
}

TEST_F(AssetLoadTest, BundleFetchedToDiskLeavesItsKeyOnceWritten) {
  const std::string name = GameAssetMgr::GetPath_chara_cutin(130, 1, 2);
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse(PictureBytes()));
  bool called = false;
  mgr->StartLoadAsset_CharaCutin_ToDisk(130, 1, 2, "CACHE_LOAD_KEY", [&] { called = true; });
  ASSERT_TRUE(h.StepUntilRealtime([&] { return called; }));
  EXPECT_TRUE(engine::Files::Exists(CommonConfig::GetDataCacheDirPath() +
                                    "chara/0130/chara_0130_cutin_0102.dat"));
  EXPECT_EQ(mgr->GetAssetBank().RefCount(GameAssetMgr::ASSET_TYPE_CHARA_CUTIN, name), 0);
  EXPECT_FALSE(mgr->IsLoadAsset(name));
  EXPECT_TRUE(mgr->IsEndLoadAsset("CACHE_LOAD_KEY"));
}

TEST_F(AssetLoadTest, FixedBundlesReadTheirOwnLocalFiles) {
  // Animation bundles ship with the install under their bank name; story items are cached.
  PutLocal(CommonConfig::GetLocalInstallFilePath("ssp5/league_ssp"));
  PutLocal(CommonConfig::GetLocalInstallFilePath("ssp5/scout2_ssp_07"));
  PutLocal(CommonConfig::GetDataCacheDirPath() + "assets/scenario_item.dat");
  mgr->StartLoadAsset_LeagueSSPAll(requester, "F");
  mgr->StartLoadAsset_ScoutSSP(requester, "07", "F");
  mgr->StartLoadAsset_ScenarioItemAll(requester, 123, "F");
  ASSERT_TRUE(StepUntilEnd("F"));
  auto& bank = mgr->GetAssetBank();
  EXPECT_TRUE(bank.GetAsset(GameAssetMgr::ASSET_TYPE_SSP, "ssp5/league_ssp"));
  EXPECT_TRUE(bank.GetAsset(GameAssetMgr::ASSET_TYPE_SSP, "ssp5/scout2_ssp_07"));
  EXPECT_TRUE(bank.GetAsset(GameAssetMgr::ASSET_TYPE_ETC, "scenario_item/scenario_item"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetLoadTest, KeyControllerReleasesTheOldestPastItsCapacity) {
  PutLocal(CommonConfig::GetDataCacheDirPath() + "bg/bg_0001.dat");
  GameLib::AssetLoadKeyController keys(5);
  std::string first, last;
  for (int i = 0; i < 6; ++i) {
    last = keys.GenerateAndRelease("X");
    if (i == 0) {
      first = last;
      mgr->StartLoadAsset_Bg(requester, 1, first);
      ASSERT_TRUE(StepUntilEnd(first));
    }
  }
  EXPECT_EQ(last, "X_ALKC_5");
  EXPECT_EQ(keys.Keys().size(), 5u);
  EXPECT_FALSE(mgr->IsLoadAsset("bg/bg_0001"));
}

// A local file that does not load, damaged or gone since the load began, is fetched from the
// server: a retry of the file could never succeed.
TEST_F(AssetLoadTest, ALocalFileThatDoesNotLoadIsFetchedFromTheServer) {
  const std::string broken = GameAssetMgr::GetPath_chara(13, 1, 1);
  const std::string broken_path =
      CommonConfig::GetLocalInstallFilePath("chara/0013/chara_0013_0101.dat");
  ASSERT_TRUE(engine::Files::MakeDirs(broken_path.substr(0, broken_path.find_last_of('/'))));
  ASSERT_TRUE(engine::Files::WriteFile(broken_path, std::string("not a bundle")));
  server.Serve("GET", ServerPath(broken), testsupport::LoopbackResponse(PictureBytes()));
  const std::string gone = GameAssetMgr::GetPath_chara(14, 1, 1);
  const std::string gone_path =
      CommonConfig::GetLocalInstallFilePath("chara/0014/chara_0014_0101.dat");
  PutLocal(gone_path);
  server.Serve("GET", ServerPath(gone), testsupport::LoopbackResponse(PictureBytes()));

  mgr->StartLoadAsset_Chara(requester, 13, 1, 1, "K");
  mgr->StartLoadAsset_Chara(requester, 14, 1, 1, "K");
  // Removed after the load chose its local file, before the load reads it.
  ASSERT_TRUE(engine::Files::DeleteFile(gone_path));
  ASSERT_TRUE(StepUntilEnd("K"));
  EXPECT_TRUE(mgr->IsLoadAsset(broken));
  EXPECT_TRUE(mgr->IsLoadAsset(gone));
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  EXPECT_EQ(server.RequestCount(), 2u);
}

// A time-out that is not a positive number (the server's -1 for "none", or 0) takes the
// default, so a server that never finishes cannot hold a load for ever.
TEST(AssetBankTimeOut, ATimeOutThatIsNotPositiveTakesTheDefault) {
  const int32_t saved = CommonConfig::DataDownloadTimeOut();
  const std::pair<int32_t, int32_t> cases[] = {{-1, 30}, {0, 30}, {-2147483647, 30}, {5, 5}};
  for (const auto& [given, used] : cases) {
    CommonConfig::SetDataDownloadTimeOut(given);
    EXPECT_EQ(CommonConfig::DataDownloadTimeOut(), used) << given;
    const double now = engine::Time::unscaledTimeAsDouble();
    EXPECT_TRUE(AssetBank::IsTimeOut(now - used - 1)) << given;
    EXPECT_FALSE(AssetBank::IsTimeOut(now - used + 1)) << given;
  }
  CommonConfig::SetDataDownloadTimeOut(saved);
}

}  // namespace
