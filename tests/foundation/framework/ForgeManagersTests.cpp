/*
 * Runs asset downloads and a bare web request against a loopback server while the harness steps
 * the scene, so that routines and callbacks can advance. The fixture builds the scene, an owner
 * component to run routines on, and the file and asset managers. The tests start work, step until
 * a callback has changed a local counter, then compare it with the requests the server saw. The
 * managers and the panel opener are static state, so teardown resets them between tests.
 */
#include "foundation/framework/ForgeManagers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/framework/LocalFileManager.h"
#include "foundation/framework/ThreadManager.h"
#include "foundation/framework/WebRequest.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

using Kestrel::Forge::AssetManager;
using Kestrel::Forge::WebRequest;

class Owner : public engine::Component {};

class ForgeManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.MakeScene("forge", [] {});
    owner = engine::CreateObject("Owner")->AddComponent<Owner>();
    Kestrel::LocalFileManager::CreateInstance();
    assets = AssetManager::GetInstance();
    // The string given here comes back as the query "v=7" of the download request.
    assets->Startup("7");
  }
  void TearDown() override {
    AssetManager::SetErrorPanelOpener(nullptr);
    Kestrel::ThreadManager::AbortThreadAll();
    Kestrel::LocalFileManager::DestroyInstance();
    Kestrel::LocalIO::LocalFileIO::DestroyInstance();
    SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
  }
  // Starts the load as a routine on the owner. The callback writes through the raw pointer, so the
  // counter must outlive the routine.
  void Load(const std::string& name, int* ended) {
    owner->StartRoutine(assets->LoadAssetAsync(
        temp.path() + "/dl", name, server.Url("/files"), [ended] { ++*ended; }, false, true, 5.0f));
  }

  testsupport::Harness h;
  testsupport::LoopbackServer server;
  testsupport::TempFolder temp;
  Owner* owner = nullptr;
  AssetManager* assets = nullptr;
};

TEST_F(ForgeManagersTest, DownloadsEachFileOnceAndOffersRetryOnFailure) {
  server.Serve("GET", "/files/a.bin", testsupport::LoopbackResponse("abc"));
  int ended = 0;
  Load("a.bin", &ended);
  // Asked again before any step has run: both calls together give one request and one end
  // callback.
  Load("a.bin", &ended);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return ended == 1; }));
  EXPECT_EQ(engine::Files::ReadText(temp.path() + "/dl/a.bin"), "abc");
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].query, "v=7");
  EXPECT_FALSE(assets->NeedsLoadAsset(temp.path() + "/dl", "a.bin"));

  int panels = 0;
  Kestrel::Forge::Action retry;
  // The opener captures locals of this test by reference, which is why TearDown clears it.
  AssetManager::SetErrorPanelOpener([&](Kestrel::Forge::Action again) {
    ++panels;
    retry = std::move(again);
  });
  Load("missing.bin", &ended);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return panels == 1; }));
  Load("missing.bin", &ended);  // still registered after the failure
  // Three frames give a repeated request time to show. The count stays 2: one for a.bin and one
  // for the first try at missing.bin.
  h.Step(3);
  EXPECT_EQ(server.RequestCount(), 2u);
  retry();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return panels == 2; }));
  EXPECT_EQ(server.RequestCount(), 3u);
  EXPECT_EQ(ended, 1);
  assets->Cleanup();
  EXPECT_TRUE(assets->NeedsLoadAsset(temp.path() + "/dl", "missing.bin"));
  EXPECT_FALSE(assets->NeedsFileDownload(Common::ApplicationStreamingAssetsPath() + "/x", "y"));
}

TEST_F(ForgeManagersTest, RequestIsCancelledOnceItsFrameTimePassesTheTimeOut) {
  server.Serve("GET", "/stall", testsupport::LoopbackResponse().Stall());
  auto request = std::make_shared<WebRequest>(owner, server.Url("/stall"));
  request->TimeoutSec(0.5f);
  int cancelled = 0, finished = 0;
  request->OnCancel([&] { ++cancelled; });
  // Done and fail share one counter, so a zero proves that neither ran.
  request->OnDone([&](const engine::HttpTransfer&) { ++finished; });
  request->OnFail([&](const engine::HttpTransfer&) { ++finished; });
  ASSERT_TRUE(request->Send());
  h.Step(14);
  EXPECT_EQ(cancelled, 0);
  ASSERT_TRUE(h.StepUntil([&] { return cancelled == 1; }, 30));
  // Further frames would expose a second cancel callback.
  h.Step(2);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(request->AddHeader("X-A", "1"));
  // A header name is accepted once; a different value does not replace the first.
  EXPECT_FALSE(request->AddHeader("X-A", "2"));
}

}  // namespace
