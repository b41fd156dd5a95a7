// The runtime data loader against the loopback server: the two-load limit, answers from the
// data cache, uncached binaries, the stand-by picture or "no picture" for a missing one and the
// retry panel for other failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "assets/cache/DataCache.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/MissingAssets.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/singleton/Singleton.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/PngBytes.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

class Runner : public engine::Component {};

struct Outcome {
  bool success = false;
  std::string url;
  std::any data;
  std::any param;
};

class DataLoaderTest : public ::testing::Test {
 protected:
  DataLoaderTest() {
    runner = engine::CreateObject("runner")->AddComponent<Runner>();
    loader = DataLoaderMgr::GetInstance();
    loader->setup(runner);
    GameLib::MissingAssets::Forget();
  }
  ~DataLoaderTest() override {
    GameLib::MissingAssets::Forget();
    CommonConfig::set_asset_domain(std::nullopt);
    loader.reset();
    SingletonDestroyer::RemoveAllInheritancedClass();
  }

  void Request(int32_t type, const std::string& path, std::string noImage = "") {
    loader->requestLoad(
        type, server.Url(path), path,
        [this](bool ok, int32_t, const std::string& url, const std::any& data,
               const std::any& param) {
          outcomes.push_back({ok, url, data, param});
        },
        false, std::move(noImage));
  }
  bool StepUntilEnd() {
    return h.StepUntilRealtime([&] { return loader->isLoadingEnd(); });
  }
  // A new request for the picture at `path` ends with one request to the server.
  bool AskedAgain(const std::string& path) {
    outcomes.clear();
    const size_t seen = server.RequestCount();
    Request(DataLoaderMgr::IMG, path);
    return StepUntilEnd() && outcomes.size() == 1u && server.RequestCount() == seen + 1;
  }
  static std::string Png() {
    return engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"))
        .value_or("");
  }

  testsupport::LoopbackServer server;
  testsupport::Harness h;
  Runner* runner = nullptr;
  std::shared_ptr<DataLoaderMgr> loader;
  std::vector<Outcome> outcomes;
};

TEST_F(DataLoaderTest, AtMostTwoRunAndCachedUrlsAreAnsweredAtOnce) {
  server.Serve("GET", "/a", testsupport::LoopbackResponse("A").Stall());
  server.Serve("GET", "/b", testsupport::LoopbackResponse("B"));
  server.Serve("GET", "/c", testsupport::LoopbackResponse("C"));
  Request(DataLoaderMgr::TEXT, "/a");
  Request(DataLoaderMgr::TEXT, "/b");
  Request(DataLoaderMgr::TEXT, "/c");
  EXPECT_EQ(loader->RunningCount(), 2);
  EXPECT_EQ(loader->WaitingCount(), 1);
  EXPECT_FALSE(loader->isNowLoading());
  // /b ends, so /c takes its slot while /a still stalls.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(std::any_cast<std::string>(outcomes[0].data), "B");
  EXPECT_EQ(std::any_cast<std::string>(outcomes[0].param), "/b");
  EXPECT_EQ(std::any_cast<std::string>(outcomes[1].data), "C");
  EXPECT_EQ(loader->RunningCount(), 1);
  EXPECT_FALSE(loader->isLoadingEnd());

  // Cached: answered inside requestLoad, without a transfer.
  const size_t seen = server.RequestCount();
  Request(DataLoaderMgr::TEXT, "/b");
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_TRUE(outcomes[2].success);
  EXPECT_EQ(std::any_cast<std::string>(outcomes[2].data), "B");
  EXPECT_EQ(server.RequestCount(), seen);
  ASSERT_TRUE(DataLoaderMgr::GetHoldData(server.Url("/c")));
}

TEST_F(DataLoaderTest, BinariesAreNeverCachedAndPicturesBecomeTextures) {
  server.Serve("GET", "/v.bin", testsupport::LoopbackResponse("raw"));
  server.Serve("GET", "/p.png", testsupport::LoopbackResponse(Png()));
  Request(DataLoaderMgr::BINARY, "/v.bin");
  ASSERT_TRUE(StepUntilEnd());
  Request(DataLoaderMgr::BINARY, "/v.bin");
  Request(DataLoaderMgr::IMG, "/p.png");
  ASSERT_TRUE(StepUntilEnd());
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(server.RequestCount(), 3u);
  // The second binary and the picture load side by side and may end in either order.
  const auto of = [&](const std::string& path) {
    return std::find_if(outcomes.begin() + 1, outcomes.end(),
                        [&](const Outcome& o) { return o.url == server.Url(path); });
  };
  ASSERT_NE(of("/v.bin"), outcomes.end());
  ASSERT_NE(of("/p.png"), outcomes.end());
  EXPECT_EQ(std::any_cast<engine::Bytes>(of("/v.bin")->data), (engine::Bytes{'r', 'a', 'w'}));
  EXPECT_FALSE(DataLoaderMgr::GetHoldData(server.Url("/v.bin")));
  auto texture = std::any_cast<std::shared_ptr<engine::Texture>>(of("/p.png")->data);
  ASSERT_TRUE(texture);
  EXPECT_GT(texture->width(), 0);
}

TEST_F(DataLoaderTest, MissingPictureWithAStandByPathSucceedsWithIt) {
  // A text URL, so the HTTP layer does not swap in its placeholder banner first.
  server.Serve("GET", "/gone", testsupport::LoopbackResponse("", 404));
  Request(DataLoaderMgr::IMG, "/gone", "Texture/Parts/gauge");
  ASSERT_TRUE(StepUntilEnd());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].success);
  EXPECT_TRUE(std::any_cast<std::shared_ptr<engine::Texture>>(outcomes[0].data));
  EXPECT_TRUE(DataLoaderMgr::GetHoldData(server.Url("/gone")));
}

TEST_F(DataLoaderTest, APictureTheServerLacksEndsAsNoPictureWhileOtherFailuresWaitForRetry) {
  struct Case {
    const char* path;
    int32_t type;
    int status;
    const char* standBy;
    bool panel;  // the load waits on the retry panel; else it has ended
  };
  const Case cases[] = {
      {"/gone", DataLoaderMgr::IMG, 404, "", false},
      {"/gone-unshipped", DataLoaderMgr::IMG, 404, "Texture/None/missing", false},
      {"/broken", DataLoaderMgr::IMG, 500, "", true},
      {"/broken-standby", DataLoaderMgr::IMG, 500, "Texture/Parts/gauge", true},
      {"/gone.txt", DataLoaderMgr::TEXT, 404, "", true},
      // Picture addresses first fetch the HTTP layer's placeholder, which this server lacks.
      {"/gone.png", DataLoaderMgr::IMG, 404, "", false},
      {"/broken.png", DataLoaderMgr::IMG, 500, "", true},
  };
  CommonConfig::set_asset_domain(server.Url(""));
  auto panel = GameLib::ErrorPanelCtrl::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    outcomes.clear();
    server.Serve("GET", c.path, testsupport::LoopbackResponse("", c.status));
    Request(c.type, c.path, c.standBy);
    ASSERT_TRUE(h.StepUntilRealtime([&] { return !outcomes.empty(); }));
    h.Step(3);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    // Told apart from a failure that waits on the panel.
    EXPECT_EQ(std::any_cast<DataLoaderMgr::NotFound>(&outcomes[0].data) != nullptr, !c.panel);
    EXPECT_EQ(std::any_cast<std::string>(outcomes[0].param), c.path);
    EXPECT_EQ(panel->IsErrorPanel(), c.panel);
    EXPECT_EQ(loader->isLoadingEnd(), !c.panel);
    EXPECT_FALSE(DataLoaderMgr::GetHoldData(server.Url(c.path)));
    if (c.panel) {
      // Left waiting: its retry is dropped with the panel, and the slot with a new loader.
      panel->EndErrorPanel();
      GameLib::ErrorPanelCtrl::FreeInstance();
      panel = GameLib::ErrorPanelCtrl::GetInstance();
      DataLoaderMgr::FreeInstance();
      loader = DataLoaderMgr::GetInstance();
      loader->setup(runner);
    }
  }
  // A 404 is not kept: the file may be put on the server, and a later request for the
  // missing picture asks again.
  EXPECT_TRUE(AskedAgain("/gone"));
}

// A body the client will not decode is a final answer for the run: asked once, no panel, the
// stand-by picture when there is one, else "no picture", also after the data cache is emptied;
// the install and the cache clearing forget it.
TEST_F(DataLoaderTest, APictureBodyTheClientRefusesIsAskedForOnceARun) {
  const std::vector<std::uint8_t> huge = testsupport::PngBytes(1, 1, 30000, 30000);
  struct Case {
    const char* path;
    std::string body;
    const char* standBy;
  };
  const Case cases[] = {
      {"/huge", std::string(huge.begin(), huge.end()), ""},
      {"/page", "<!DOCTYPE html><html><body>Not here</body></html>", ""},
      {"/page-standby", "<html></html>", "Texture/Parts/gauge"},
  };
  auto panel = GameLib::ErrorPanelCtrl::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server.Serve("GET", c.path, testsupport::LoopbackResponse(c.body));
    const size_t seen = server.RequestCount();
    int told = 0;
    const std::string url = server.Url(c.path);
    const int hook = engine::AddLogHook([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning && line.find(url) != std::string_view::npos) ++told;
    });
    for (int ask = 0; ask < 3; ++ask) {
      SCOPED_TRACE(ask);
      outcomes.clear();
      // The hourly emptying of the data cache drops a stand-by picture kept for the address.
      if (ask == 2) DataCache::GetInstance()->removeCache();
      Request(DataLoaderMgr::IMG, c.path, c.standBy);
      if (ask == 0) {
        ASSERT_TRUE(StepUntilEnd());
      } else if (!*c.standBy || ask == 2) {
        // Not answered inside the request: it ends on the next frame, as a load does.
        EXPECT_TRUE(outcomes.empty());
        EXPECT_FALSE(loader->isLoadingEnd());
        h.Step();
      }
      ASSERT_EQ(outcomes.size(), 1u);
      EXPECT_TRUE(loader->isLoadingEnd());
      EXPECT_EQ(server.RequestCount(), seen + 1);
      EXPECT_FALSE(panel->IsErrorPanel());
      if (*c.standBy) {
        EXPECT_TRUE(outcomes[0].success);
        EXPECT_TRUE(std::any_cast<std::shared_ptr<engine::Texture>>(outcomes[0].data));
      } else {
        EXPECT_FALSE(outcomes[0].success);
        EXPECT_NE(std::any_cast<DataLoaderMgr::NotFound>(&outcomes[0].data), nullptr);
      }
    }
    engine::RemoveLogHook(hook);
    EXPECT_EQ(told, 1) << "told once";
  }
  // Forgotten by the install and the cache clearing: asked for again.
  GameLib::MissingAssets::Forget();
  EXPECT_TRUE(AskedAgain("/huge"));
}

TEST_F(DataLoaderTest, FailureKeepsItsSlotUntilTheRetrySucceeds) {
  int calls = 0;
  testsupport::LoopbackResponse flaky;
  flaky.handler = [&](const testsupport::LoopbackRequest&) {
    return ++calls == 1 ? testsupport::LoopbackResponse("", 500)
                        : testsupport::LoopbackResponse("ok");
  };
  server.Serve("GET", "/t", flaky);
  Request(DataLoaderMgr::TEXT, "/t");
  ASSERT_TRUE(h.StepUntilRealtime([&] { return !outcomes.empty(); }));
  EXPECT_FALSE(outcomes[0].success);
  EXPECT_FALSE(outcomes[0].data.has_value());
  h.Step(5);
  EXPECT_FALSE(loader->isLoadingEnd());
  EXPECT_EQ(loader->RunningCount(), 1);
  auto panel = GameLib::ErrorPanelCtrl::GetInstance();
  ASSERT_EQ(panel->RetryList().size(), 1u);
  const auto retry = panel->RetryList();
  panel->EndErrorPanel();
  GameLib::ErrorPanelCtrl::exeCallback(retry);
  ASSERT_TRUE(StepUntilEnd());
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(outcomes[1].success);
  EXPECT_EQ(std::any_cast<std::string>(outcomes[1].data), "ok");
}

TEST_F(DataLoaderTest, LoadsWaitForARunner) {
  DataLoaderMgr::FreeInstance();
  loader = DataLoaderMgr::GetInstance();
  server.Serve("GET", "/a", testsupport::LoopbackResponse("A"));
  Request(DataLoaderMgr::TEXT, "/a");
  h.Step(3);
  EXPECT_EQ(loader->WaitingCount(), 1);
  EXPECT_EQ(server.RequestCount(), 0u);
  loader->setup(runner);
  ASSERT_TRUE(StepUntilEnd());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].success);
}

}  // namespace
