// The match's start-up asset loads: what a start asks for, the wait before the first frame,
// and their release.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/user/UserData.h"
#include "match/scene/game/LeagueAssetLoad.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using Kind = LeagueAssetLoadItem::Kind;
using testing::RecordedGame;
using testing::StartResponse;

// Fills in only the fields these expectations differ by; everything else on the card keeps its
// default.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t user_id, int32_t chara_id, int32_t pose,
                                            int32_t costume) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_user_id = user_id;
  card->_chara_id = chara_id;
  card->_pose = pose;
  card->_costume = costume;
  return card;
}

TEST(LeagueAssetLoadList, EachSideCommentatorsAndLeagueDataInStartOrder) {
  // The owner's id decides whether a card of the user's deck counts as his own or as rented, so
  // the decks below are built around it: me is his own, me + 1 rented, me + 2 the opponent's.
  const int32_t me = UserData::GetUserId();
  LeagueStartData start;
  start._league_bg_id = 3;
  start._cmt_left_chara_id = 61;
  start._cmt_right_chara_id = 62;
  start._my_deck = {Card(me, 11, 1, 0), Card(me + 1, 12, 2, 5)};
  start._tgt_deck = {Card(me + 2, 21, 1, 0), Card(me + 2, 22, 3, 4)};
  // The order is part of the expectation: general items, the user's deck, the opponent's deck, the
  // two commentators, and last the league data of all four players. The commentators get no league
  // data entry.
  const std::vector<LeagueAssetLoadItem> want = {
      {.kind = Kind::LEAGUE_SSP_ALL},
      {.kind = Kind::LEAGUE_BG, .id = 3},
      {.kind = Kind::OWNED_CHARA_ICONS},
      // The user's own card: no icon of its own.
      {.kind = Kind::CHARA_CUTIN_TO_DISK, .id = 11, .pose = 1, .costume = 0},
      {.kind = Kind::CHARA_VOICE, .id = 11, .type = 2},
      {.kind = Kind::CHARA_VOICE3, .id = 11, .costume = 0},
      // A rented card brings its icon.
      {.kind = Kind::CHARA_ICON, .id = 12, .pose = 2, .costume = 5},
      {.kind = Kind::CHARA_CUTIN_TO_DISK, .id = 12, .pose = 2, .costume = 5},
      {.kind = Kind::CHARA_VOICE, .id = 12, .type = 2},
      {.kind = Kind::CHARA_VOICE3, .id = 12, .costume = 5},
      // The opponent's default dress cuts in as costume 99; its voices keep costume 0.
      {.kind = Kind::CHARA_ICON, .id = 21, .pose = 1, .costume = 0},
      {.kind = Kind::CHARA_CUTIN_TO_DISK, .id = 21, .pose = 1, .costume = 99},
      {.kind = Kind::CHARA_VOICE, .id = 21, .type = 2},
      {.kind = Kind::CHARA_VOICE3, .id = 21, .costume = 0},
      {.kind = Kind::CHARA_ICON, .id = 22, .pose = 3, .costume = 4},
      {.kind = Kind::CHARA_CUTIN_TO_DISK, .id = 22, .pose = 3, .costume = 4},
      {.kind = Kind::CHARA_VOICE, .id = 22, .type = 2},
      {.kind = Kind::CHARA_VOICE3, .id = 22, .costume = 4},
      {.kind = Kind::CHARA_LEAGUE, .id = 61},
      {.kind = Kind::CHARA_VOICE, .id = 61, .type = 2},
      {.kind = Kind::CHARA_LEAGUE, .id = 62},
      {.kind = Kind::CHARA_VOICE, .id = 62, .type = 2},
      {.kind = Kind::CHARA_LEAGUE_DATA, .id = 11},
      {.kind = Kind::CHARA_LEAGUE_DATA, .id = 12},
      {.kind = Kind::CHARA_LEAGUE_DATA, .id = 21},
      {.kind = Kind::CHARA_LEAGUE_DATA, .id = 22},
  };
  const std::vector<LeagueAssetLoadItem> got = GetLeagueAssetLoadList(start);
  // Must stop the test on a difference, as the loop below indexes both lists by the length of
  // want.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "item " << i;
}

// Loads nothing and only notes the calls. The test ends the loading itself by setting is_loaded,
// so it controls how long the match has to wait.
class RecordingLoad : public LeagueAssetLoad {
 public:
  void StartLoad(const std::vector<LeagueAssetLoadItem>& items,
                 const std::string& ctrl_key) override {
    // Keeps the last list only, while keys grows with each call, so a second start would show in
    // keys.
    started = items;
    keys.push_back(ctrl_key);
  }
  bool IsLoadEnd() const override { return is_loaded; }
  void Release(const std::string& ctrl_key) override { released.push_back(ctrl_key); }

  std::vector<LeagueAssetLoadItem> started;
  std::vector<std::string> keys;
  std::vector<std::string> released;
  bool is_loaded = false;
};

class AssetLoadTest : public charatest::CharaMasterFixture {
 protected:
  // A headless match ends its first event well within this many frames.
  static constexpr int WAITED_STEPS = 3000;
  // Steps until the first event ends; the cap only guards against a loop gone wrong.
  static int StepsToFirstEvent(RecordedGame& g, int cap) {
    int events = 0;
    g.game.SetEventListener([&events](const EventNode&) { ++events; });
    // Counts from 1, so the result is the number of steps taken, and -1 means that the cap was
    // reached without an event.
    for (int i = 1; i <= cap; ++i) {
      g.game.Step();
      if (events > 0) return i;
    }
    return -1;
  }
};

TEST_F(AssetLoadTest, TheMatchWaitsForItsLoadsAndTheEndReleasesThem) {
  RecordedGame g(7);
  const Dict response = StartResponse(2);
  ASSERT_TRUE(g.Start(response));
  EXPECT_TRUE(g.game.IsAssetLoadEnd()) << "no loader, nothing to wait for";
  RecordingLoad load;
  // The match has already started here, so setting the loader must itself ask for the loads, under
  // the one key that the release uses later.
  g.game.SetAssetLoad(&load);
  ASSERT_EQ(load.keys, std::vector<std::string>{LeagueGame2::ASSET_KEY});
  EXPECT_EQ(load.started, GetLeagueAssetLoadList(g.game.GetStartData()));
  EXPECT_FALSE(g.game.IsAssetLoadEnd());
  // The count is taken before the waiting steps, so that saves already posted by the start are not
  // mistaken for new ones.
  const size_t posted = g.posted.size();
  EXPECT_EQ(StepsToFirstEvent(g, WAITED_STEPS), -1) << "no event while the loads run";
  EXPECT_EQ(g.posted.size(), posted) << "nor a save";
  // From here on the loader reports its end, and the same match must go on without being started
  // again.
  load.is_loaded = true;
  EXPECT_GT(StepsToFirstEvent(g, 100000), 0) << "the match plays once they have ended";
  g.game.ReleaseAssetLoads();
  EXPECT_EQ(load.released, std::vector<std::string>{LeagueGame2::ASSET_KEY});
  // With the loader taken away a second release must not reach it, so the count stays at the one
  // release made before.
  g.game.SetAssetLoad(nullptr);
  g.game.ReleaseAssetLoads();
  EXPECT_EQ(load.released.size(), 1u) << "an unset loader is left alone";
}

TEST_F(AssetLoadTest, AHeadlessMatchPlaysAsBefore) {
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(StartResponse(2)));
  // Shows that the cap is wide enough: with the same start and no loader an event ends within 3000
  // steps, so the -1 in the test above comes from the wait and not from too few steps.
  EXPECT_GT(StepsToFirstEvent(g, WAITED_STEPS), 0);
}

}  // namespace
}  // namespace LeagueGame2
