// The uniform cache over a stand-in asset manager on the headless harness: counts, the load
// routine, heads and releases.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FakeUniformAssets.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

// Runs the uniform cache against assets whose loads finish when a test puts their key in
// assets.ready. Requests are first counted by id, then a coroutine on runner starts the loads, and
// the frames stepped by the harness carry it to its end. The fake records which loads were started
// and which bundles were released, and the tests compare those lists with the counts. A key is the
// id with "UniformMgr_" in front.
class UniformCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = engine::CreateObject("runner")->AddComponent<engine::Component>();
    mgr.Startup();
  }
  // The keys of pending uniforms must be in assets.ready beforehand, or the wait runs out and the
  // assertion fails.
  void LoadAll() {
    mgr.StartLoadReqCharaUniformCoroutine(*runner);
    ASSERT_TRUE(harness.StepUntil([&] { return mgr.IsLoadEndCharaUniform(); }, 10));
  }
  testsupport::Harness harness;
  engine::Component* runner = nullptr;
  FakeUniformAssets assets;
  // Declared after assets, because it is built from them and members are constructed in order of
  // declaration.
  CharaUniform3Mgr mgr{assets};
};

TEST_F(UniformCacheTest, RequestsAreCountedAndLoadedOnce) {
  mgr.AddLoadRequestCharaUniform("06_000_10001");
  mgr.AddLoadRequestCharaUniform("06_000_10001");
  mgr.AddLoadRequestCharaUniform("00_000_00001");
  assets.with_head.insert("00_000_00001");
  mgr.StartLoadReqCharaUniformCoroutine(*runner);
  harness.Step(3);
  EXPECT_FALSE(mgr.IsLoadEndCharaUniform());
  EXPECT_EQ(mgr.GetCharaUniform("06_000_10001"), nullptr);  // still pending
  // Three requests for two ids start two loads, in the order in which the ids were first asked
  // for.
  EXPECT_EQ(assets.started, (std::vector<std::string>{"06_000_10001", "00_000_00001"}));
  // Marks each key the manager has asked for as loaded, which lets the waiting coroutine finish.
  assets.ready = assets.keys;
  ASSERT_TRUE(harness.StepUntil([&] { return mgr.IsLoadEndCharaUniform(); }, 10));

  const CharaUniform3* away = mgr.GetCharaUniform("06_000_10001");
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(away->GetReqCnt(), 2);
  EXPECT_EQ(away->ToString(), "06_000_10001:c=2 CharaUniform3");
  EXPECT_EQ(mgr.GetCharaUniformTextueList("06_000_10001").size(), 2u);
  EXPECT_TRUE(mgr.GetCharaUniformTextueList("unknown").empty());

  // A head-less uniform gives the heroine's head, or the blank sprite.
  EXPECT_FALSE(away->IsHeadSprite());
  auto own = engine::Sprite::FromTexture(engine::Texture::Create(2, 2, engine::Color::Black()));
  EXPECT_EQ(away->GetCharaORUniformHead(own), own);
  EXPECT_EQ(away->GetCharaORUniformHead(nullptr), CharaUniform3::NOP_SPRITE());
  const CharaUniform3* home = mgr.GetCharaUniform("00_000_00001");
  EXPECT_TRUE(home->IsHeadSprite());
  // A uniform with its own head keeps it even when the heroine's is offered.
  EXPECT_EQ(home->GetCharaORUniformHead(own), home->GetHeadSprite());

  // A request for a loaded uniform counts and loads nothing.
  mgr.AddLoadRequestCharaUniform("00_000_00001");
  EXPECT_TRUE(mgr.IsLoadEndCharaUniform());
  LoadAll();
  EXPECT_EQ(assets.started.size(), 2u);
  // One request before the load and one after it make 2, seen through the pointer taken earlier.
  EXPECT_EQ(home->GetReqCnt(), 2);
}

TEST_F(UniformCacheTest, ReleasesFreeTheBundleAtZero) {
  assets.ready = {"UniformMgr_a", "UniformMgr_b"};
  // The counts become 2 for "a" and 3 for "b".
  for (const char* id : {"a", "a", "b", "b", "b"}) mgr.AddLoadRequestCharaUniform(id);
  LoadAll();
  // Takes "a" from 2 to 1, so it stays; the second release reaches 0 and frees the bundle.
  mgr.ReleaseCharaUniform("a", false);
  EXPECT_NE(mgr.GetCharaUniform("a"), nullptr);
  EXPECT_TRUE(assets.released.empty());
  mgr.ReleaseCharaUniform("a", false);
  EXPECT_EQ(mgr.GetCharaUniform("a"), nullptr);
  mgr.ReleaseCharaUniform("unknown", true);
  EXPECT_EQ(assets.released, (std::vector<std::string>{"UniformMgr_a"}));
  // Frees "b" although its count is still 3, and does not release "a" a second time.
  mgr.ReleaseAll();
  EXPECT_EQ(assets.released, (std::vector<std::string>{"UniformMgr_a", "UniformMgr_b"}));
  EXPECT_EQ(mgr.GetCharaUniform("b"), nullptr);
}

TEST_F(UniformCacheTest, NothingPendingEndsAtOnce) {
  mgr.StartLoadReqCharaUniformCoroutine(*runner);
  harness.Step();
  EXPECT_TRUE(mgr.IsLoadEndCharaUniform());
}

}  // namespace
}  // namespace LeagueGame2
