// The shown match's start-up loads and its uniforms: what is not installed is downloaded, what
// the asset server lacks is gone without (no panel), so a match starts and plays while the
// server serves nothing, and what it did load goes with the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/cache/FileCache.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "foundation/common/CommonConfig.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/start/LeagueUniforms.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/LoopbackServer.h"

namespace LeagueGame2 {
namespace {

using GameLib::GameAssetMgr;

// Runs a shown match against a data folder and an asset server that start out empty, so each load
// is met by a file the test wrote, by an answer it registered, or by neither. A test starts the
// game first, because the paths to prepare follow from its start data, then writes files and
// registers answers, and only then attaches the screen. Frames are stepped until the loads end or
// a few turns have passed. The server's request log is then compared with what the asset bank or
// the screen's uniform cache holds.
class ShownMatchAssetLoadTest : public ShownMatchTest {
 protected:
  // The base class and both members are built before this body runs, so the server has its address
  // and the folder exists when they are set here, ahead of any load of the test.
  ShownMatchAssetLoadTest() {
    engine::Files::SetDataDir(data.path());
    CommonConfig::set_asset_domain(server.Url("/"));
  }
  // This body runs before the members are destroyed, so the domain and the data folder are put
  // back while the server and the temporary folder still exist.
  ~ShownMatchAssetLoadTest() override {
    CommonConfig::ResetDomain();
    engine::Files::SetDataDir("");
  }

  testsupport::LoopbackServer server;
  testsupport::TempFolder data;
};

TEST_F(ShownMatchAssetLoadTest, StartsAndPlaysWithNothingServedAndDropsItsLoadsOnDetach) {
  Dict response = testing::StartResponse(SEED);
  // The fixture's own Start would attach the screen at once; the background's file has to be
  // written between the two steps.
  ASSERT_TRUE(g.Start(response));
  // Only the pitch background lies in the data cache.
  const std::string bg = GameAssetMgr::GetPath_LeagueBg(g.game.GetStartData()._league_bg_id);
  // The cache name is the last path segment plus ".dat": "a/b" gives "b.dat". A path without a
  // slash is used whole, as npos + 1 wraps to 0.
  const std::string bg_file = GameLib::FileCache::GetFileFullPath(
      GameLib::FileCache::LEAGUE_BG, bg.substr(bg.find_last_of('/') + 1) + ".dat");
  ASSERT_FALSE(bg_file.empty());
  ASSERT_TRUE(engine::Files::MakeDirs(bg_file.substr(0, bg_file.find_last_of('/'))));
  const auto bytes = GameLib::AssetBundle::Pack({{"note.txt", "pitch"}});
  ASSERT_TRUE(engine::Files::WriteFile(bg_file, std::string(bytes.begin(), bytes.end())));

  Attach();
  auto mgr = GameAssetMgr::GetInstance();
  // The limit of 3000 frames is 100 seconds of match time. Frames stepped while a load is running
  // are not counted, so a slow answer cannot use it up.
  ASSERT_TRUE(FramesUntil([&] { return Turns() >= 3; }, 3000))
      << "shown " << view->GetPresenter().GetShownDemoName();
  EXPECT_TRUE(g.game.IsAssetLoadEnd());
  EXPECT_TRUE(mgr->IsLoadAsset(bg));
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  EXPECT_GT(server.RequestCount(), 0u) << "what is not installed is asked for";
  // The file name alone is searched for, so a request for it under any folder or platform prefix
  // would fail the test.
  for (const auto& request : server.Requests())
    EXPECT_EQ(request.path.find(bg.substr(bg.find_last_of('/') + 1)), std::string::npos)
        << "the installed background is read locally";

  view->Detach();
  EXPECT_FALSE(mgr->IsLoadAsset(bg));
  EXPECT_TRUE(g.game.IsAssetLoadEnd()) << "no loader once the screen has gone";
}

// A heroine on several cards of either side (the test decks field one heroine throughout) has
// her voice sets asked for once, not once per card.
TEST_F(ShownMatchAssetLoadTest, AHeroineOnSeveralCardsHasHerVoicesAskedForOnce) {
  ASSERT_TRUE(g.Start(testing::StartResponse(SEED)));
  Attach();
  ASSERT_TRUE(StartLoadsEnd());
  // Requests are counted by full path, so different voice sets stay apart. Nothing is served here,
  // so a second try after a failed answer would show as 2 as well.
  std::map<std::string, int> asks;
  for (const auto& request : server.Requests()) ++asks[request.path];
  int voice_paths = 0;
  for (const auto& [path, count] : asks) {
    if (path.find("chara_voice") == std::string::npos) continue;
    ++voice_paths;
    EXPECT_EQ(count, 1) << path;
  }
  // Without this the loop above would pass when no voice was asked for at all.
  EXPECT_GT(voice_paths, 0);
}

// The uniforms load as the rest of the start: one in the data cache is read there, the others
// are downloaded, and one the server lacks is logged and counts as loaded, with no panel.
TEST_F(ShownMatchAssetLoadTest, UniformsNotInstalledAreDownloadedAndOneTheServerLacksEndsEmpty) {
  ASSERT_TRUE(g.Start(testing::StartResponse(SEED)));
  const std::vector<std::string> uniforms = GetUniformLoadList(
      g.game.GetPitch(), g.game.GetUniformColorTypes(), &GameLib::GameMgr::GetCharaDataM);
  // The first uniform is the installed one and the last the missing one, so one entry could not
  // play both parts.
  ASSERT_GE(uniforms.size(), 2u);
  const std::string png =
      engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png")).value_or("");
  // Two pictures are packed because the check at the end looks at textures 0 and 1 of each
  // uniform.
  const auto packed =
      GameLib::AssetBundle::Pack({{"uniform_00.png", png}, {"uniform_01.png", png}});
  const std::string bundle(packed.begin(), packed.end());
  const std::string& local = uniforms.front();
  const std::string& missing = uniforms.back();
  for (const std::string& id : uniforms) {
    // The installed uniform is served too, so its count of 0 requests shows that the cache was
    // preferred, not that the server had nothing to give.
    if (id == missing) continue;
    server.Serve(
        "GET",
        "/" + CommonConfig::PLATFORM_NAME + "/" + GameAssetMgr::GetPath_chara_uniform3(id) + ".dat",
        testsupport::LoopbackResponse(bundle));
  }
  const std::string server_file = GameAssetMgr::GetPath_chara_uniform3(local) + ".dat";
  const std::string local_file = GameLib::FileCache::GetFileFullPath(
      GameLib::FileCache::UNIFORM, server_file.substr(server_file.find_last_of('/') + 1));
  ASSERT_FALSE(local_file.empty());
  ASSERT_TRUE(engine::Files::MakeDirs(local_file.substr(0, local_file.find_last_of('/'))));
  ASSERT_TRUE(engine::Files::WriteFile(local_file, bundle));
  std::mutex lines_mutex;
  std::vector<std::string> warnings;
  // The hook writes to locals of this test under a lock, so lines may come from other threads. It
  // is removed before the next ASSERT, which would leave the function on failure with the hook
  // still pointing at them.
  const int hook = engine::AddLogHook([&](engine::LogLevel level, std::string_view line) {
    const std::lock_guard lock(lines_mutex);
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });

  Attach(CreateGameUniformAssets());
  const bool played = FramesUntil([&] { return Turns() >= 3; }, 3000);
  engine::RemoveLogHook(hook);
  ASSERT_TRUE(played);
  auto mgr = GameAssetMgr::GetInstance();
  EXPECT_FALSE(mgr->GetAssetBank().IsErrorDisp());
  EXPECT_TRUE(g.game.IsUniformLoadEnd());
  const auto asked = [&](const std::string& id) {
    const std::string path =
        "/" + CommonConfig::PLATFORM_NAME + "/" + GameAssetMgr::GetPath_chara_uniform3(id) + ".dat";
    const auto requests = server.Requests();
    return std::count_if(requests.begin(), requests.end(),
                         [&](const auto& request) { return request.path == path; });
  };
  const CharaUniform3Mgr& cache = view->GetDemoLeague().GetUniformMgr();
  for (const std::string& id : uniforms) {
    const CharaUniform3* uniform = cache.GetCharaUniform(id);
    ASSERT_NE(uniform, nullptr) << id << " counts as loaded";
    const bool has_pictures = uniform->GetTexList().at(0) && uniform->GetTexList().at(1);
    EXPECT_EQ(has_pictures, id != missing) << id;
    // With uniforms A, B and C, A is read locally (0 requests), B is downloaded (1), and C is
    // asked for once, gets nothing and is not asked for again (1).
    EXPECT_EQ(asked(id), id == local ? 0 : 1) << id;
    // The quotes keep an id from matching inside a longer one, as 12 would in 112.
    const std::string no_pictures = "\"" + id + "\" has no pictures";
    const auto logged = std::count_if(warnings.begin(), warnings.end(), [&](const auto& line) {
      return line.find(no_pictures) != std::string::npos;
    });
    EXPECT_EQ(logged, id == missing ? 1 : 0) << id;
  }
}

}  // namespace
}  // namespace LeagueGame2
