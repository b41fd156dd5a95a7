// A shown match draws exactly as the headless one: the same seed gives the same event log and
// score over a first half with the screen attached as without it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "match/scene/LeaguePitch.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"

namespace LeagueGame2 {
namespace {

using testing::Posted;
using testing::RecordedGame;
using testing::StartResponse;

struct HalfRun {
  std::string log;
  int32_t score_1p = 0;
  int32_t score_2p = 0;
};

HalfRun ResultOf(RecordedGame& game) {
  return {game.log->GetText(), game.game.GetPitch().GetTeamScore(0),
          game.game.GetPitch().GetTeamScore(1)};
}

// The first line where the logs part, with the one before it, for the failure message.
std::string FirstDifference(const std::string& headless, const std::string& shown) {
  std::istringstream a(headless), b(shown);
  std::string la, lb, prev;
  for (int n = 1;; ++n) {
    const bool has_a = static_cast<bool>(std::getline(a, la));
    const bool has_b = static_cast<bool>(std::getline(b, lb));
    if (!has_a && !has_b) return "";
    if (!has_a || !has_b || la != lb) {
      return "line " + std::to_string(n) + " after \"" + prev +
             "\"\n headless: " + (has_a ? la : "<end>") + "\n shown:    " + (has_b ? lb : "<end>");
    }
    prev = la;
  }
}

class ShownHeadlessTest : public ShownMatchTest {
 protected:
  static HalfRun HeadlessHalf(int32_t seed) {
    RecordedGame game{7};
    EXPECT_TRUE(game.Start(StartResponse(seed)));
    PlayHeadless(game, false);
    EXPECT_NE(game.Last(LeagueRequestPath::END_FIRST_HALF), nullptr) << "headless half";
    return ResultOf(game);
  }
  // The first half with the screen, frame by frame as the scene drives it, goal requests
  // answered as they go out, until the half is sent.
  HalfRun ShownHalf(int32_t seed) {
    RecordedGame game{7};
    EXPECT_TRUE(game.Start(StartResponse(seed)));
    engine::SceneObject* screen = InstantiateSceneLayout();
    LeagueMatchView shown(game.game, screen, std::make_unique<FakeUniformAssets>());
    size_t answered = 0;
    for (int i = 0; i < 40000 && game.Last(LeagueRequestPath::END_FIRST_HALF) == nullptr; ++i) {
      game.game.Step();
      shown.UpdateFrame(FRAME_SECONDS);
      harness.Step();
      for (; answered < game.posted.size(); ++answered) {
        const Posted& p = game.posted[answered];
        if (p.key != "exe_goal_score") continue;
        const Dict score{{"score_1p", p.fields["score_1p"]}, {"score_2p", p.fields["score_2p"]}};
        game.game.OnResponse(p.key, &score);
      }
    }
    EXPECT_NE(game.Last(LeagueRequestPath::END_FIRST_HALF), nullptr) << "shown half";
    shown.Detach();
    engine::Destroy(screen);
    harness.Step();
    return ResultOf(game);
  }
};

// Seed 2 has encounters whose defenders were offered the holder's commands too; seed 5 a
// holder short of stamina whose do-nothing passes had no receiver for the AI to aim at.
TEST_F(ShownHeadlessTest, TheShownFirstHalfDrawsAsTheHeadlessOne) {
  harness.MakeCamera();
  for (const int32_t seed : {2, 5, 7, 13}) {
    SCOPED_TRACE(seed);
    const HalfRun headless = HeadlessHalf(seed);
    const HalfRun shown = ShownHalf(seed);
    EXPECT_EQ(FirstDifference(headless.log, shown.log), "");
    EXPECT_EQ(shown.score_1p, headless.score_1p);
    EXPECT_EQ(shown.score_2p, headless.score_2p);
  }
}

}  // namespace
}  // namespace LeagueGame2
