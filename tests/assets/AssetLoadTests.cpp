// Loads by control key through the asset bank: local files, downloads from the loopback
// server, joins, releases, abandoned loads and the shared retry panel.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "assets/load/AssetBank.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/singleton/Singleton.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::AssetBank;
using GameLib::GameAssetMgr;

// An empty component that the loads take as their requester. Its object's lifetime is what
// matters: destroying that object while a load runs abandons the load.
class Requester : public engine::Component {};

// A bundle of one picture.
std::string PictureBytes() {
  // Packing the same entries gives the same bytes, so a test may call this again and compare the
  // result with a file saved from an earlier call. A missing picture only records a failure here,
  // and the bundle is then packed with an empty entry.
  auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
  EXPECT_TRUE(png);
  const auto bytes = GameLib::AssetBundle::Pack({{"gauge.png", png.value_or("")}});
  return std::string(bytes.begin(), bytes.end());
}

// Gives each test its own data folder, loopback server and live requester. The configuration it
// changes is process-wide, so the destructor has to put it back for the tests that follow.
class AssetLoadTest : public ::testing::Test {
 protected:
  // The asset folder is read in the initializer list because the body overwrites it with an empty
  // one. The data directory and domain are set before a test starts a load, so files land in the
  // temporary folder and requests go to the loopback server.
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
    // The singletons go while the harness is still alive, since members are destroyed only after
    // this body. The fixture drops its own reference to the manager first; otherwise the shared
    // pointer would keep it alive past the singleton cleanup.
    GameLib::GameMgr::FreeInstance();
    mgr.reset();
    SingletonDestroyer::RemoveAllInheritancedClass();
    CommonConfig::ResetDomain();
    CommonConfig::SetAssetFolder(old_folder);
    engine::Files::SetDataDir("");
  }

  // The path the server sees for a bank name's ".dat" file.
  static std::string ServerPath(const std::string& bank_name) {
    // For "bg/bg_0003" this is the platform folder followed by "/bg/bg_0003.dat". The query is not
    // part of it; tests look at the recorded request for that.
    return "/" + CommonConfig::PLATFORM_NAME + "/" + bank_name + ".dat";
  }
  void PutLocal(const std::string& path) {
    // The folder is everything before the last slash, so the path must contain one. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, PictureBytes()));
  }
  bool StepUntilEnd(const std::string& key) {
    // A key that was never used also counts as ended, so a true result says that nothing is
    // pending under the key, not that something loaded. Tests therefore check IsLoadAsset or the
    // bank as well.
    return h.StepUntilRealtime([&] { return mgr->IsEndLoadAsset(key); });
  }

  // Declared first so that it is destroyed last: the harness and the temporary folder go before
  // the server does.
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
  // Three starts under two keys. The repeated "A" adds no second reference, so the count below is
  // 2, and one release of "A" is enough to drop its share.
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "A");
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "A");
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "B");
  // No frame has been stepped yet, so the load is still pending even though its file is on disk.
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
  // Only the last key's release takes the entry out of the bank; after "A" alone went, "B" still
  // held it.
  EXPECT_FALSE(mgr->IsLoadAsset(name));
  EXPECT_EQ(bank.GetNode(GameAssetMgr::ASSET_TYPE_CHARA_ICON, name), nullptr);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetLoadTest, DownloadIsWrittenOnceAndEveryJoinerIsCalledBack) {
  const std::string name = GameAssetMgr::GetPath_chara(101, 1, 2);
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse(PictureBytes()));
  // Counters rather than flags, so that a callback run twice for one joiner would show as 2.
  int written_a = 0, written_b = 0;
  mgr->StartLoadAsset_Chara_Sub(requester, 101, 1, 2, "A", [&] { ++written_a; });
  mgr->StartLoadAsset_Chara_Sub(requester, 101, 1, 2, "B", [&] { ++written_b; });
  ASSERT_TRUE(StepUntilEnd("A"));
  // The write ends on the file cache's thread, after the bundle is in the bank.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return written_a && written_b; }));
  // Extra frames after both callbacks, giving a repeated callback or a second request time to
  // appear before the exact counts are checked.
  h.Step(3);
  EXPECT_EQ(written_a, 1);
  EXPECT_EQ(written_b, 1);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_NE(server.Requests()[0].query.find("&v="), std::string::npos);
  // Heroines above 100 live in the data cache.
  const std::string local = CommonConfig::GetDataCacheDirPath() + "chara/0101/chara_0101_0102.dat";
  // The saved file must equal the served bundle byte for byte, which also shows that the data is
  // stored as it came.
  auto saved = engine::Files::ReadFile(local);
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::string(saved->begin(), saved->end()), PictureBytes());

  // The next load reads the local file.
  mgr->ReleaseAll();
  mgr->StartLoadAsset_Chara(requester, 101, 1, 2, "C");
  ASSERT_TRUE(StepUntilEnd("C"));
  EXPECT_TRUE(mgr->IsLoadAsset(name));
  // Still the one request of the first download. ReleaseAll emptied the bank before this load, so
  // the bundle can only have come from the saved file.
  EXPECT_EQ(server.RequestCount(), 1u);
}

// The load belongs to a requester that dies before a frame is stepped. Key "A" then stays open
// until a live requester asks for the same bundle, and since both keys share the entry, that one
// load ends them both.
TEST_F(AssetLoadTest, AbandonedLoadIsRestartedByALiveJoin) {
  PutLocal(CommonConfig::GetDataCacheDirPath() + "bg/bg_0003.dat");
  auto* gone = engine::CreateObject("gone")->AddComponent<Requester>();
  mgr->StartLoadAsset_Bg(gone, 3, "A");
  engine::DestroyImmediate(gone->gameObject());
  h.Step(5);
  // The file is present the whole time, so five frames without an end show that the load stopped
  // with its requester and is not merely slow.
  EXPECT_FALSE(mgr->IsEndLoadAsset("A"));
  mgr->StartLoadAsset_Bg(requester, 3, "B");
  ASSERT_TRUE(StepUntilEnd("B"));
  EXPECT_TRUE(mgr->IsEndLoadAsset("A"));
  EXPECT_EQ(mgr->LoadAll2_bg(3).size(), 1u);
}

TEST_F(AssetLoadTest, ReleasedWhileDownloadingStillWritesTheFile) {
  const std::string name = GameAssetMgr::GetPath_chara_league(150);
  // The delay keeps the answer outstanding over the two frames below, so the release comes in the
  // middle of the download.
  server.Serve("GET", ServerPath(name), testsupport::LoopbackResponse(PictureBytes()).Delay(50));
  bool written = false;
  mgr->StartLoadAsset_CharaLeague_Sub(requester, 150, "A", [&] { written = true; });
  h.Step(2);
  mgr->ReleaseAsset("A");
  // The entry leaves the bank at once, while the download goes on to its write and still calls
  // back.
  EXPECT_EQ(mgr->GetAssetBank().GetNode(GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE, name), nullptr);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return written; }));
  EXPECT_TRUE(engine::Files::Exists(CommonConfig::GetDataCacheDirPath() +
                                    "chara/0150/chara_0150_league.dat"));
  // The finished download must not put the bundle back into the bank, as no key holds it any more.
  EXPECT_FALSE(mgr->IsLoadAsset(name));
}

TEST_F(AssetLoadTest, FailuresShareOnePanelAndOneRetryRestartsThemAll) {
  std::atomic<int> calls{0};
  testsupport::LoopbackResponse flaky;
  // Both addresses share this one counter, so the first two requests fail whichever load sends
  // them, and later ones succeed. With one request from each load, both fail once. The counter is
  // atomic because the handler need not run on the test's thread.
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
  // The counter rises when the server is asked, before the failure has come back, so a few frames
  // are needed for the panel to show.
  h.Step(3);
  EXPECT_TRUE(bank.IsErrorDisp());
  EXPECT_FALSE(mgr->IsEndLoadAsset("K"));
  h.Step(5);
  EXPECT_EQ(calls.load(), 2);  // nothing retried without the answer
  // One answer must restart both loads: two failed requests and two retries make the 4 expected
  // below.
  bank._onClickRetryBtn();
  ASSERT_TRUE(StepUntilEnd("K"));
  EXPECT_EQ(calls.load(), 4);
}

// Only a missing icon (404) ends its key with nothing held. An icon that fails with 500, and a
// full heroine bundle that is missing, both keep the key open behind the retry panel.
TEST_F(AssetLoadTest, AHeroineIconTheServerLacksEndsEmptyWhileOtherFailuresWaitForRetry) {
  struct Case {
    bool icon;  // else the heroine's full bundle
    int status;
    bool panel;  // the key waits on the retry panel; else it has ended with nothing held
  };
  const Case cases[] = {{true, 404, false}, {true, 500, true}, {false, 404, true}};
  int32_t chara = 130;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "icon " << c.icon << ", status " << c.status);
    // Raised before use, so the cases run with 131, 132 and 133. Each has its own path and key,
    // and nothing left over from one case can satisfy the next.
    ++chara;
    const std::string name = c.icon ? GameAssetMgr::GetPath_chara_icon(chara, 1, 1)
                                    : GameAssetMgr::GetPath_chara(chara, 1, 1);
    const int32_t type =
        c.icon ? GameAssetMgr::ASSET_TYPE_CHARA_ICON : GameAssetMgr::ASSET_TYPE_CHARA;
    // Shared with the server's handler, which a late retry of this case may still reach after
    // the loop has moved on.
    auto calls = std::make_shared<std::atomic<int>>(0);
    testsupport::LoopbackResponse answer;
    // The counter and status are captured by value because the handler stays registered with the
    // server after this turn of the loop ends.
    answer.handler = [calls, status = c.status](const testsupport::LoopbackRequest&) {
      ++*calls;
      return testsupport::LoopbackResponse("", status);
    };
    server.Serve("GET", ServerPath(name), answer);
    const std::string key = "K" + std::to_string(chara);
    if (c.icon)
      mgr->StartLoadAsset_CharaIcon(requester, chara, 1, 1, key);
    else
      mgr->StartLoadAsset_Chara(requester, chara, 1, 1, key);
    auto& bank = mgr->GetAssetBank();
    ASSERT_TRUE(h.StepUntilRealtime([&] { return calls->load() >= 1; }));
    h.Step(3);
    EXPECT_EQ(bank.IsErrorDisp(), c.panel);
    // The panel and an ended key exclude each other: a load that waits for the retry answer has
    // not ended.
    EXPECT_EQ(mgr->IsEndLoadAsset(key), !c.panel);
    EXPECT_EQ(bank.GetNode(type, name) == nullptr, !c.panel) << "an empty end leaves the bank";
    if (c.panel) {
      // The key is released before the panel is answered, so the following case does not begin
      // with this one still waiting.
      mgr->ReleaseAsset(key, true);
      bank._onClickRetryBtn();
      h.Step(3);
    } else {
      // Asked again, the server is asked again.
      mgr->StartLoadAsset_CharaIcon(requester, chara, 1, 1, key);
      // A second request proves that the miss was not remembered. This branch can name the icon
      // load directly because the only case without a panel is an icon; a new row without one for
      // the full bundle would need its own call.
      ASSERT_TRUE(h.StepUntilRealtime([&] { return calls->load() >= 2; }));
      ASSERT_TRUE(StepUntilEnd(key));
    }
  }
}

TEST_F(AssetLoadTest, TextIdsThatLeaveTheirFolderAreRefused) {
  // The last id is built with an explicit length of 5 to keep its embedded zero byte; from the
  // literal alone the string would stop after "nul".
  const std::string ids[] = {"../../../outside", "a/../../b", "..\\..\\outside",
                             "sub/name",         "",          std::string("nul\0x", 5)};
  for (const std::string& text : ids) {
    // The list works because the three loaders share one signature. StartLoadAsset_LeagueSkillSSP
    // takes a further number and is called separately below.
    for (auto load : {&GameAssetMgr::StartLoadAsset_Ssp, &GameAssetMgr::StartLoadAsset_ScoutSSP,
                      &GameAssetMgr::StartLoadAsset_CharaUniform3}) {
      // Cleared before each call, so that every refusal has to log its own error and cannot pass
      // on an earlier one.
      h.ClearErrors();
      (mgr.get()->*load)(requester, text, "K");
      EXPECT_FALSE(h.errors().empty()) << text;
    }
    h.ClearErrors();
    mgr->StartLoadAsset_LeagueSkillSSP(requester, text, 1, "K");
    EXPECT_FALSE(h.errors().empty()) << text;
  }
  h.Step(3);
  // A refused id leaves nothing pending under the key, so a screen waiting on "K" would not hang.
  EXPECT_TRUE(mgr->IsEndLoadAsset("K"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

// A packed voice set of one sound (the layout the file cache splits).
std::string VoicePack(const std::string& name, const std::string& sound) {
  // The pack is three 32-bit numbers, low byte first, then the name list and the sound. For "6500"
  // and "ogg!" the names take 7 bytes with the space and line end, so the sizes written are 7 and
  // 4 and the whole pack is 12 + 7 + 4 = 23 bytes.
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
  // Voice sets are fetched through this loader, so it is set up with a live requester before the
  // first voice load.
  DataLoaderMgr::GetInstance()->setup(requester);
  // Voice packs are served without the ".dat" ending, so ServerPath does not fit here.
  server.Serve("GET", "/" + CommonConfig::PLATFORM_NAME + "/chara_voice3/chara_voice3_0101_02",
               testsupport::LoopbackResponse(VoicePack("6500", "ogg!")));
  int written = 0;
  mgr->StartLoadAsset_CharaVoice3(requester, 101, 2, "V", [&] { ++written; });
  mgr->StartLoadAsset_CharaVoice3_ToDisk(-1, 2, "V", [&] { ++written; });  // ignored
  EXPECT_FALSE(mgr->IsEndCache("V"));
  EXPECT_FALSE(mgr->IsEndLoadAsset("V"));
  ASSERT_TRUE(StepUntilEnd("V"));
  // Both starts share this counter, so 1 also shows that the start with heroine -1 never called
  // back.
  EXPECT_EQ(written, 1);
  EXPECT_EQ(engine::Files::ReadText(GameAssetMgr::GetCharaVoiceFilePath(101, 6500, 2, -1)), "ogg!");
  const std::string marker =
      CommonConfig::GetDataCacheDirPath() + GameAssetMgr::GetLocalVoice3ExistFilePath(101, 2);
  EXPECT_TRUE(engine::Files::Exists(marker));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_NE(server.Requests()[0].query.find("&v="), std::string::npos);

  // On disk already: called back at once, nothing queued or fetched.
  mgr->StartLoadAsset_CharaVoice3(requester, 101, 2, "W", [&] { ++written; });
  // No frame was stepped since the start, so the callback ran inside the call itself. Code that
  // starts such a load must be ready for that.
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
  // The request has arrived but its failure has not necessarily been handled, so the frames give a
  // wrong end or callback time to show. A 500 keeps the key open, unlike the 404 of the next test.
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
    // The server counts requests over all cases, so each one compares with the count at its own
    // start.
    const size_t seen = server.RequestCount();
    bool written = false;
    c.start([&] { written = true; });
    EXPECT_FALSE(mgr->IsEndLoadAsset("V"));
    ASSERT_TRUE(StepUntilEnd("V"));
    EXPECT_EQ(server.RequestCount(), seen + 1);
    // The key ends although the callback never runs, so whoever waits must watch the key; the
    // callback reports only a set that was written.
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
  // The callback marks the file as written, and by then the key holds no reference: a fetch to
  // disk never leaves the bundle loaded for use.
  EXPECT_EQ(mgr->GetAssetBank().RefCount(GameAssetMgr::ASSET_TYPE_CHARA_CUTIN, name), 0);
  EXPECT_FALSE(mgr->IsLoadAsset(name));
  EXPECT_TRUE(mgr->IsEndLoadAsset("CACHE_LOAD_KEY"));
}

TEST_F(AssetLoadTest, FixedBundlesReadTheirOwnLocalFiles) {
  // Animation bundles ship with the install under their bank name; story items are cached.
  PutLocal(CommonConfig::GetLocalInstallFilePath("ssp5/league_ssp"));
  // These two files have no ".dat" ending; the bank name itself is the file name.
  PutLocal(CommonConfig::GetLocalInstallFilePath("ssp5/scout2_ssp_07"));
  // Here the local file is named differently from the bank entry, which is looked up below as
  // "scenario_item/scenario_item".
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
  // Six keys for a capacity of five, so the last one pushes out the first. Only the first key
  // loads something, which makes its release visible in the manager.
  for (int i = 0; i < 6; ++i) {
    last = keys.GenerateAndRelease("X");
    if (i == 0) {
      first = last;
      mgr->StartLoadAsset_Bg(requester, 1, first);
      ASSERT_TRUE(StepUntilEnd(first));
    }
  }
  // Numbering starts at 0, so the sixth key ends in 5.
  EXPECT_EQ(last, "X_ALKC_5");
  EXPECT_EQ(keys.Keys().size(), 5u);
  EXPECT_FALSE(mgr->IsLoadAsset("bg/bg_0001"));
}

// Optional loads read local files only; the server below would answer every one of them.
class OptionalAssetLoadTest : public AssetLoadTest {
 protected:
  OptionalAssetLoadTest()
      : hook(engine::AddLogHook([this](engine::LogLevel, std::string_view line) {
          // The tests recognise an optional miss by this word in the log line, so rewording that
          // message would break them.
          if (line.find("optional") != std::string_view::npos) ++optional_lines;
        })) {
    mgr->SetOptionalLoadKey("Opt", true);
  }
  // The hook captures this fixture, so it is removed before the counter and the base fixture are
  // destroyed.
  ~OptionalAssetLoadTest() override { engine::RemoveLogHook(hook); }

  int hook;
  std::atomic<int> optional_lines{0};
};

TEST_F(OptionalAssetLoadTest, AMissingLocalFileEndsLoggedWithoutAskingTheServer) {
  struct Case {
    const char* what;
    std::string bank_name;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"installed icon", GameAssetMgr::GetPath_chara_icon(12, 1, 2),
       [&] { mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "Opt"); }},
      {"cached heroine", GameAssetMgr::GetPath_chara_league(150, false),
       [&] { mgr->StartLoadAsset_CharaLeague(requester, 150, "Opt"); }},
      {"cached league bg", GameAssetMgr::GetPath_LeagueBg(3),
       [&] { mgr->StartLoadAsset_LeagueBg(requester, 3, "Opt"); }},
      {"league sprite animations", "ssp5/league_ssp",
       [&] { mgr->StartLoadAsset_LeagueSSPAll(requester, "Opt"); }},
      {"voice pack to disk", GameAssetMgr::GetPath_chara_voice(12, 1),
       [&] { mgr->StartLoadAsset_CharaVoice(requester, 12, 2, "Opt", [] { ADD_FAILURE(); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The server could answer, so the final count of 0 means that it was not asked, not that it
    // had nothing to give.
    server.Serve("GET", ServerPath(c.bank_name), testsupport::LoopbackResponse(PictureBytes()));
    const int lines = optional_lines.load();
    c.start();
    // Checked before any frame is stepped: a missing optional file ends its key inside the start
    // call. The frames below then show that nothing reopens it or loads late.
    EXPECT_TRUE(mgr->IsEndLoadAsset("Opt"));
    EXPECT_GT(optional_lines.load(), lines);
    h.Step(5);
    EXPECT_TRUE(mgr->IsEndLoadAsset("Opt"));
    EXPECT_FALSE(mgr->IsLoadAsset(c.bank_name));
  }
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(OptionalAssetLoadTest, APresentFileLoadsAndABrokenOneEndsEmptyForALaterNormalLoad) {
  const std::string icon = GameAssetMgr::GetPath_chara_icon(12, 1, 2);
  PutLocal(CommonConfig::GetLocalInstallFilePath("chara/0012/chara_0012_icon_0102.dat"));
  const std::string broken = GameAssetMgr::GetPath_chara(13, 1, 1);
  const std::string broken_path =
      CommonConfig::GetLocalInstallFilePath("chara/0013/chara_0013_0101.dat");
  ASSERT_TRUE(engine::Files::MakeDirs(broken_path.substr(0, broken_path.find_last_of('/'))));
  // The file exists but does not parse, so this load gets past the check for a missing file and
  // fails while reading.
  ASSERT_TRUE(engine::Files::WriteFile(broken_path, std::string("not a bundle")));
  server.Serve("GET", ServerPath(broken), testsupport::LoopbackResponse(PictureBytes()));

  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "Opt");
  mgr->StartLoadAsset_Chara(requester, 13, 1, 1, "Opt");
  ASSERT_TRUE(StepUntilEnd("Opt"));
  EXPECT_TRUE(mgr->IsLoadAsset(icon));
  EXPECT_FALSE(mgr->IsLoadAsset(broken));
  // The failed entry leaves the bank; if it stayed, the normal load further down would join it
  // instead of starting afresh.
  EXPECT_EQ(mgr->GetAssetBank().GetNode(GameAssetMgr::ASSET_TYPE_CHARA, broken), nullptr);
  EXPECT_GT(optional_lines.load(), 0);
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  EXPECT_EQ(server.RequestCount(), 0u);

  // A complete bundle is joined by an optional key whatever its file; a normal key still falls
  // back to the server for the broken file.
  ASSERT_TRUE(engine::Files::DeleteFile(
      CommonConfig::GetLocalInstallFilePath("chara/0012/chara_0012_icon_0102.dat")));
  mgr->SetOptionalLoadKey("Opt2", true);
  mgr->StartLoadAsset_CharaIcon(requester, 12, 1, 2, "Opt2");
  mgr->StartLoadAsset_Chara(requester, 13, 1, 1, "Normal");
  ASSERT_TRUE(StepUntilEnd("Normal"));
  EXPECT_TRUE(mgr->IsLoadAsset(broken));
  // The one request is for the broken bundle under "Normal". The icon's file is deleted by now, so
  // "Opt2" can only have joined the bundle already in the bank.
  EXPECT_EQ(server.RequestCount(), 1u);
  mgr->ReleaseAsset("Opt");
  // "Opt2" still holds the icon after "Opt" lets go, which shows that the join counted as a
  // reference of its own.
  EXPECT_TRUE(mgr->IsLoadAsset(icon));
}

// The flag of one load reads local files only under any key; the same uniform loaded without
// it still comes from the server.
TEST_F(OptionalAssetLoadTest, AUniformLoadFlaggedOptionalAsksNoServerUnderANormalKey) {
  const std::string uniform = GameAssetMgr::GetPath_chara_uniform3("00_000_00001");
  server.Serve("GET", ServerPath(uniform), testsupport::LoopbackResponse(PictureBytes()));
  mgr->StartLoadAsset_CharaUniform3_Optional(requester, "00_000_00001", "Uniform");
  EXPECT_TRUE(mgr->IsEndLoadAsset("Uniform"));
  EXPECT_GT(optional_lines.load(), 0);
  h.Step(5);
  EXPECT_FALSE(mgr->IsLoadAsset(uniform));
  EXPECT_FALSE(mgr->IsOptionalLoadKey("Uniform")) << "the key itself is left as it was";
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  EXPECT_EQ(server.RequestCount(), 0u);

  // The same key is used again on purpose: the optional flag belonged to the earlier call alone,
  // so this load may ask the server.
  mgr->StartLoadAsset_CharaUniform3(requester, "00_000_00001", "Uniform");
  ASSERT_TRUE(StepUntilEnd("Uniform"));
  EXPECT_TRUE(mgr->IsLoadAsset(uniform));
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(AssetBankTimeOut, NoLimitWhenTheInstallGivesNone) {
  const int32_t saved = CommonConfig::DataDownloadTimeOut();
  // A start so far back that any real limit has passed, which leaves the limit as the only thing
  // that decides. Zero and negative limits mean no time-out; 30 does time out.
  const double long_ago = -1e9;
  const std::pair<int32_t, bool> cases[] = {{-1, false}, {0, false}, {30, true}};
  for (const auto& [limit, timed_out] : cases) {
    CommonConfig::SetDataDownloadTimeOut(limit);
    // EXPECT rather than ASSERT, so a failing case still reaches the line that restores the
    // process-wide limit.
    EXPECT_EQ(AssetBank::IsTimeOut(long_ago), timed_out) << limit;
  }
  CommonConfig::SetDataDownloadTimeOut(saved);
}

}  // namespace
