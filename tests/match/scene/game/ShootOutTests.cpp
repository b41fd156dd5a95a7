// The shoot-out after a level second half: played, reported with the result, skipped.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::Posted;
using testing::RecordedGame;
using testing::StartResponse;

// A seed whose second half ends 1-1.
constexpr int32_t LEVEL_SEED = 23;

// One drawn kick. side is 0 for the user's team and 1 for the opponent, and goal is added up as a
// number, so it counts 1 for a goal.
struct Kick {
  int32_t side, kicker, keeper, goal;
};

// "|side,kicker,keeper,goal|" entries, concatenated.
std::vector<Kick> ParseKicks(const std::string& text) {
  // Each entry has its own opening and closing bar, so two bars meet between entries. In
  // "|0,9,10,1||1,9,10,0|" the first entry runs from bar 0 to bar 9, and at moves to 10, the
  // opening bar of the second.
  std::vector<Kick> kicks;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('|', at + 1);
    // Leaving the loop here matters: with end at npos, end + 1 would wrap to 0 and the scan would
    // start over for ever.
    if (text[at] != '|' || end == std::string::npos) {
      ADD_FAILURE() << "not a kick list: " << text;
      break;
    }
    Kick k{};
    EXPECT_EQ(std::sscanf(text.substr(at + 1, end - at - 1).c_str(), "%d,%d,%d,%d", &k.side,
                          &k.kicker, &k.keeper, &k.goal),
              4)
        << text;
    kicks.push_back(k);
    at = end + 1;
  }
  return kicks;
}

class ShootOutTest : public charatest::CharaMasterFixture {
 protected:
  // Both halves with the half time skipped; stops as the second half has ended.
  static void PlayBothHalves(RecordedGame& g) {
    ASSERT_TRUE(g.Start(StartResponse(LEVEL_SEED)));
    g.PlayHalf();
    // The second half cannot be played while the skip dialog is up, so the match is stepped until
    // it goes, at most 200 times.
    for (int i = 0; i < 200 && g.game.GetHalfTimeSkipDlg(); ++i) g.game.Step();
    const Posted* first_half = g.Last(LeagueRequestPath::END_FIRST_HALF);
    ASSERT_NE(first_half, nullptr);
    g.game.OnResponse(first_half->key, nullptr);
    g.PlayHalf();
    // The shoot-out depends on a level score, so a seed that no longer gives one fails here and
    // not in a later check.
    ASSERT_EQ(g.game.GetPitch().GetTeamScore(0), g.game.GetPitch().GetTeamScore(1));
    ASSERT_NE(g.game.GetPKProc(), nullptr);
  }
  static void StepToEnd(RecordedGame& g) {
    // The work is in the condition: Step returns true once the match has finished.
    for (int i = 0; i < 1000 && !g.game.Step(); ++i) {
    }
  }
};

// The server's answer to a result it registered.
const Dict kRegistered{{"result_success_flg", Value(1)}};

TEST_F(ShootOutTest, ALevelMatchIsSettledByTheShootOutAndReportedWithItsKicks) {
  std::string logs[2];
  std::string kick_lists[2];
  // Two runs with the same seeds must give the same kicks and the same event log.
  for (int run = 0; run < 2; ++run) {
    RecordedGame g(7);
    PlayBothHalves(g);
    EXPECT_EQ(g.Last(LeagueRequestPath::RESULT), nullptr) << "not before the kicks are drawn";
    g.game.BackButtonFuncSub();
    EXPECT_FALSE(g.game.IsCancelDlgOpen()) << "no cancel during the shoot-out";
    // This step posts the result request, then the match holds until OnResponse.
    EXPECT_FALSE(g.game.Step()) << "waits for the result's answer";
    const Posted* result = g.Last(LeagueRequestPath::RESULT);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->fields["score"].AsText(), "1-1");
    const std::string kick_list(result->fields["pk_result"].AsText());
    const std::vector<Kick> kicks = ParseKicks(kick_list);
    ASSERT_FALSE(kicks.empty());
    int32_t goals[2] = {0, 0};
    for (size_t i = 0; i < kicks.size(); ++i) {
      EXPECT_EQ(kicks[i].side, static_cast<int32_t>(i % 2)) << "the user's side kicks first";
      goals[kicks[i].side] += kicks[i].goal;
    }
    // The kicks must give a winner, or the win or lose value expected below would mean nothing.
    ASSERT_NE(goals[0], goals[1]);
    // Kicks of 4 to 3 give RESULT_VAL_PK_WIN and 3 to 4 RESULT_VAL_PK_LOSE, while the score field
    // stays "1-1".
    EXPECT_EQ(result->fields["result"].AsInt32(),
              goals[0] > goals[1] ? Def::RESULT_VAL_PK_WIN : Def::RESULT_VAL_PK_LOSE);
    EXPECT_TRUE(g.scenes.empty());
    g.game.OnResponse(result->key, &kRegistered);
    EXPECT_EQ(g.scenes, std::vector<std::string>{LeagueGame2::SCENE_RESULT});
    EXPECT_EQ(g.league_states, std::vector<int32_t>{LeagueGame2::LEAGUE_STATE_RESULT});
    EXPECT_TRUE(g.game.Step());
    logs[run] = g.log->GetText();
    kick_lists[run] = kick_list;
  }
  // Shows that the logs hold kicks, so the comparison below is not between two logs without any.
  EXPECT_NE(logs[0].find("EventNode_PKMain"), std::string::npos);
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_EQ(kick_lists[0], kick_lists[1]);
}

TEST_F(ShootOutTest, ASkipEndsTheKicksAndTheSceneLeavesOnceTheResultIsAnswered) {
  RecordedGame g(7);
  PlayBothHalves(g);
  // The answer comes at once, and the user skips as soon as the result is out.
  g.on_post = [&](const Posted& p) {
    // Runs inside the match's own post call, and is set after both halves so that PlayBothHalves
    // can answer the earlier requests itself.
    if (p.path != LeagueRequestPath::RESULT) return;
    g.game.GetPKProc()->GetPKManager().Skip();
    g.game.OnResponse(p.key, &kRegistered);
  };
  StepToEnd(g);
  EXPECT_EQ(g.scenes, std::vector<std::string>{LeagueGame2::SCENE_RESULT});
  EXPECT_EQ(g.log->GetText().find("EventNode_PK"), std::string::npos) << "no kick shown";
  const Posted* result = g.Last(LeagueRequestPath::RESULT);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->fields["pk_result"].AsText().empty()) << "the drawn kicks still count";
}

}  // namespace
}  // namespace LeagueGame2
