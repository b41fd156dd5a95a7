// The match's uniforms requested of the screen's cache: what, in which order, and their release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/scene/game/LeagueUniformCache.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::RecordedGame;
using testing::StartResponse;

// Logs the requested ids in order and counts loads and releases. No loading takes place; the test
// sets is_loaded when it wants the load to be finished.
class RecordingCache : public LeagueUniformCache {
 public:
  void AddLoadRequestCharaUniform(const std::string& uniform_id) override {
    requested.push_back(uniform_id);
  }
  void StartLoad() override { ++loads; }
  // Needs a started load as well as the flag, so setting is_loaded alone can't make the game look
  // ready.
  bool IsLoadEnd() const override { return loads > 0 && is_loaded; }
  void ReleaseAll() override { ++releases; }

  std::vector<std::string> requested;
  int loads = 0;
  int releases = 0;
  bool is_loaded = false;
};

class UniformCacheTest : public charatest::CharaMasterFixture {};

// The 24 requests are 2 defaults and 11 for each side: index 2 is the user's keeper and 3 to 12
// the other ten, then 13 is the opponent's keeper and 14 to 23 the rest.
TEST_F(UniformCacheTest, BothDefaultsThenEachSideInItsColourWithTheKeeperVariant) {
  RecordedGame g(7);
  Dict response = StartResponse(2);
  // The opponent's colour of the started match; the user's choice is colour 0.
  (*response["league_game_data"].TryGetDict()).Set("target_uniform_color_type", 4);
  ASSERT_TRUE(g.Start(response));
  EXPECT_TRUE(g.game.IsUniformLoadEnd()) << "no cache, nothing to wait for";
  RecordingCache cache;
  // Handing over the cache is what sends the requests and starts the load; no further call is
  // needed.
  g.game.SetUniformCache(&cache);
  EXPECT_EQ(cache.loads, 1);
  EXPECT_FALSE(g.game.IsUniformLoadEnd());
  cache.is_loaded = true;
  EXPECT_TRUE(g.game.IsUniformLoadEnd());
  // Fatal, because the lines below index up to 23 and would read past the end of a shorter list.
  ASSERT_EQ(cache.requested.size(), 24u);
  EXPECT_EQ(cache.requested[0], "00_000_00001");
  EXPECT_EQ(cache.requested[1], "06_000_00001");
  EXPECT_EQ(cache.requested[2], "00_000_10000") << "the user's keeper";
  EXPECT_EQ(cache.requested[3], "00_000_00000");
  EXPECT_EQ(cache.requested[13], "04_000_10000") << "the opponent's keeper";
  EXPECT_EQ(cache.requested[23], "04_000_00000");
  g.game.ReleaseUniforms();
  EXPECT_EQ(cache.releases, 1);
  // The cache is declared after the game and so destroyed before it; the game must not keep the
  // pointer.
  g.game.SetUniformCache(nullptr);
  g.game.ReleaseUniforms();
  EXPECT_EQ(cache.releases, 1) << "an unset cache is left alone";
}

// Both sides ask for colour 0, and it is the opponent who gives way. The colours are settled by
// the start alone, with no cache set.
TEST_F(UniformCacheTest, TheSameColourOnBothSidesPutsTheOpponentIn6) {
  RecordedGame g(7);
  Dict response = StartResponse(2);
  (*response["league_game_data"].TryGetDict()).Set("target_uniform_color_type", 0);
  ASSERT_TRUE(g.Start(response));
  EXPECT_EQ(g.game.GetUniformColorTypes().player, 0);
  EXPECT_EQ(g.game.GetUniformColorTypes().enemy, 6);
}

}  // namespace
}  // namespace LeagueGame2
