// The shown match's start-up loads: read from local files only, so a match starts and plays
// while the asset server serves nothing, and what it did load goes with the screen.

#include <gtest/gtest.h>

#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/cache/FileCache.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/CommonConfig.h"
#include "match/scene/LeaguePitch.h"
#include "tests/match/presentation/view/ShownMatch.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace LeagueGame2 {
namespace {

using GameLib::GameAssetMgr;

class ShownMatchAssetLoadTest : public ShownMatchTest {
 protected:
  // The base fixture, the server and the folder already exist when this body runs, so the data
  // directory and asset domain are redirected before a test starts its match.
  ShownMatchAssetLoadTest() {
    engine::Files::SetDataDir(data.path());
    CommonConfig::set_asset_domain(server.Url("/"));
  }
  // Both global settings are put back while the server and folder are still alive, since members
  // are destroyed only after this body; later tests then don't inherit them.
  ~ShownMatchAssetLoadTest() override {
    CommonConfig::ResetDomain();
    engine::Files::SetDataDir("");
  }

  testsupport::LoopbackServer server;
  testsupport::TempFolder data;
};

TEST_F(ShownMatchAssetLoadTest, StartsAndPlaysWithNothingServedAndDropsItsLoadsOnDetach) {
  Dict response = testing::StartResponse(SEED);
  // The game is started directly instead of through Start(), which would attach the screen at
  // once. The background's path depends on the start data, and its file has to be on disk before
  // Attach().
  ASSERT_TRUE(g.Start(response));
  // Only the pitch background lies in the data cache.
  const std::string bg = GameAssetMgr::GetPath_LeagueBg(g.game.GetStartData()._league_bg_id);
  // The cache name is the last part of the asset path with ".dat" added.
  const std::string bg_file = GameLib::FileCache::GetFileFullPath(
      GameLib::FileCache::LEAGUE_BG, bg.substr(bg.find_last_of('/') + 1) + ".dat");
  ASSERT_FALSE(bg_file.empty());
  ASSERT_TRUE(engine::Files::MakeDirs(bg_file.substr(0, bg_file.find_last_of('/'))));
  const auto bytes = GameLib::AssetBundle::Pack({{"note.txt", "pitch"}});
  ASSERT_TRUE(engine::Files::WriteFile(bg_file, std::string(bytes.begin(), bytes.end())));

  Attach();
  auto mgr = GameAssetMgr::GetInstance();
  EXPECT_TRUE(mgr->IsOptionalLoadKey(LeagueGame2::ASSET_KEY));
  ASSERT_TRUE(FramesUntil([&] { return Turns() >= 3; }, 3000))
      << "shown " << view->GetPresenter().GetShownDemoName();
  EXPECT_TRUE(g.game.IsAssetLoadEnd());
  EXPECT_TRUE(mgr->IsLoadAsset(bg));
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  // Counted over the whole run, from attaching through three turns, so even one request would fail
  // here.
  EXPECT_EQ(server.RequestCount(), 0u);

  view->Detach();
  // The background was loaded a moment ago, so its absence now shows that Detach() released it.
  EXPECT_FALSE(mgr->IsLoadAsset(bg));
  EXPECT_FALSE(mgr->IsOptionalLoadKey(LeagueGame2::ASSET_KEY));
  EXPECT_TRUE(g.game.IsAssetLoadEnd()) << "no loader once the screen has gone";
}

}  // namespace
}  // namespace LeagueGame2
