/*
 * Plays matches without a screen and checks what they ask of the outside: requests, scene changes,
 * league states and the handed-over result. A recorded game collects these in lists, and the tests
 * answer a request by passing its key back through OnResponse. The order is fixed: start, first
 * half, skip dialog or half-time scene, first-half request and its answer, then the second half
 * and the result request. Steps drive the dialog and send what follows from it, so a test has to
 * step after a choice before it looks for the request. The last tests check the countdown dialog
 * and the small form helpers on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/common/CommonJson.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::Posted;
using testing::RecordedGame;
using testing::StartResponse;

// A seed whose first half has a goal of the user's side.
constexpr int32_t SEED = 7;

class MatchFlowTest : public charatest::CharaMasterFixture {
 protected:
  // A whole match headless: the half time skipped, both halves, the result request.
  struct Match {
    // Compared between two runs to show that a match repeats exactly.
    std::string log;
    std::string result_score;
    std::vector<std::string> scenes;
    std::vector<int32_t> league_states;
  };
  // Plays both halves, the half time skipped, up to the result request (none on a failure).
  static const Posted* PlayToResult(RecordedGame& g) {
    EXPECT_TRUE(g.Start(StartResponse(SEED)));
    g.PlayHalf();
    // The skip dialog counts down 5 seconds, then the half time is skipped.
    if (!g.game.GetHalfTimeSkipDlg()) {
      ADD_FAILURE() << "no half-time skip dialog";
      return nullptr;
    }
    g.game.Step();
    EXPECT_EQ(g.game.GetHalfTimeSkipDlg()->GetText(), "Skip In: 5 sec(s)");
    // Steps until the dialog is gone. The limit of 200 keeps a countdown that never ends from
    // hanging the test; the missing request then reports it.
    for (int i = 0; i < 200 && g.game.GetHalfTimeSkipDlg(); ++i) g.game.Step();
    const Posted* first_half = g.Last(LeagueRequestPath::END_FIRST_HALF);
    if (!first_half) {
      ADD_FAILURE() << "no first-half request";
      return nullptr;
    }
    // 1 says the half time was skipped; choosing the half-time scene sends 0.
    EXPECT_EQ(first_half->fields["is_halftime_skip"].AsInt32(), 1);
    EXPECT_TRUE(g.scenes.empty()) << "the second half follows in the same scene";
    // A null answer is enough here: the second half starts without reading anything from it.
    g.game.OnResponse(first_half->key, nullptr);
    EXPECT_TRUE(g.results.empty()) << "only the result's answer is handed over";
    EXPECT_TRUE(g.game.GetPitch().IsSecondHalf());
    EXPECT_FALSE(g.game.GetPitch().IsAtkRight());
    g.PlayHalf();
    const Posted* result = g.Last(LeagueRequestPath::RESULT);
    EXPECT_NE(result, nullptr);
    return result;
  }
  // Fills an out parameter because ASSERT macros need a void function. After a failed assertion
  // the struct stays empty.
  static void PlayMatch(Match& out) {
    RecordedGame g(7);
    const Posted* result = PlayToResult(g);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(g.scenes.empty()) << "the result scene waits for the answer";
    const Dict answer{{"result_success_flg", Value(1)}, {"end_adv_id", Value("0012001")}};
    g.game.OnResponse(result->key, &answer);
    // Handed over before the result scene is loaded, which then finds it.
    ASSERT_EQ(g.results.size(), 1u);
    EXPECT_EQ(g.results[0].first, answer);
    EXPECT_EQ(g.results[0].second, 0u);
    // Step returns true once the match has been left; while it waits for an answer it returns
    // false.
    EXPECT_TRUE(g.game.Step());
    // Every starter played both halves, the unused bench none.
    EXPECT_EQ(result->fields["field_flg"].AsText().substr(0, 7), "|110,3|");
    EXPECT_NE(result->fields["field_flg"].AsText().find("|111,0|"), std::string::npos);
    // Each goal was reported as it fell; the result carries the final count.
    int32_t goals = 0;
    for (const Posted& p : g.posted) goals += p.path == LeagueRequestPath::GOAL_SCORE ? 1 : 0;
    // Needs the seed to bring a goal: with none, the comparison below would hold as 0 = 0 and
    // prove nothing.
    EXPECT_GE(goals, 1);
    EXPECT_EQ(goals, g.game.GetPitch().GetScore().GetScore1P() +
                         g.game.GetPitch().GetScore().GetScore2P());
    // Takes copies, since the game and its records end with this function.
    out = {g.log->GetText(), std::string(result->fields["score"].AsText()), g.scenes,
           g.league_states};
  }
};

TEST_F(MatchFlowTest, AWholeMatchPlaysToTheResultTheSameOnEveryRun) {
  Match first;
  Match second;
  PlayMatch(first);
  PlayMatch(second);
  // The result scene is the only one asked for: a skipped half time never loads a scene of its
  // own.
  EXPECT_EQ(first.scenes, std::vector<std::string>{LeagueGame2::SCENE_RESULT});
  EXPECT_EQ(first.league_states, std::vector<int32_t>{LeagueGame2::LEAGUE_STATE_RESULT});
  EXPECT_FALSE(first.log.empty());
  EXPECT_NE(first.log.find("t14"), std::string::npos);
  EXPECT_EQ(first.log, second.log);
  EXPECT_EQ(first.result_score, second.result_score);
}

TEST_F(MatchFlowTest, AFailedResultRequestStaysAndARefusedResultGoesHome) {
  RecordedGame g(7);
  const Posted* result = PlayToResult(g);
  ASSERT_NE(result, nullptr);
  // The failure is its error panel's: no result scene with the previous match's result.
  g.game.OnResponse(result->key, nullptr);
  EXPECT_TRUE(g.results.empty());
  EXPECT_TRUE(g.scenes.empty());
  // The answer of the retried request: stored all the same, and the way leads home.
  const Dict refused{{"result_success_flg", Value(0)}};
  // The same key is answered a second time, so a failed answer must leave the request open for its
  // retry.
  g.game.OnResponse(result->key, &refused);
  ASSERT_EQ(g.results.size(), 1u);
  EXPECT_EQ(g.scenes, std::vector<std::string>{"ownerroom"});
  EXPECT_EQ(g.league_states, std::vector<int32_t>{LeagueGame2::LEAGUE_STATE_NONE});
}

TEST_F(MatchFlowTest, TheFirstHalfLeavesForTheHalfTimeOnceItsRequestIsAnswered) {
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(StartResponse(SEED)));
  g.PlayHalf();
  ASSERT_NE(g.game.GetHalfTimeSkipDlg(), nullptr);
  EXPECT_EQ(g.Last(LeagueRequestPath::END_FIRST_HALF), nullptr) << "not before the dialog ends";
  // OK chooses the half-time scene. The dialog only records the choice; the next step acts on it
  // and sends the request.
  g.game.GetHalfTimeSkipDlg()->OnOk();
  g.game.Step();
  const Posted* first_half = g.Last(LeagueRequestPath::END_FIRST_HALF);
  ASSERT_NE(first_half, nullptr);
  EXPECT_EQ(first_half->fields["is_halftime_skip"].AsInt32(), 0);
  EXPECT_EQ(g.Last(LeagueRequestPath::RESULT), nullptr);
  // The match stays until the request is answered, and only the answer asks for the scene.
  EXPECT_FALSE(g.game.Step());
  g.game.OnResponse(first_half->key, nullptr);
  EXPECT_EQ(g.scenes, std::vector<std::string>{LeagueGame2::SCENE_HALFTIME});
  EXPECT_TRUE(g.league_states.empty()) << "the league state changes only for the result";
  // The record handed back for the second half: turn 0, the opponent to kick off.
  const Dict record =
      *CommonJson::JsonData2DictionaryEx(first_half->fields["play_data_str"].AsText());
  EXPECT_EQ(record["turn_cnt"].AsInt32(), 0);
  EXPECT_EQ(record["is_second_half"].AsInt32(), 1);
  EXPECT_EQ(record["is_player_ball"].AsInt32(), 0);
  // With no member change the key is left out altogether, not sent as an empty list.
  EXPECT_FALSE(record.Contains("member_change_reserve_list"));
}

TEST_F(MatchFlowTest, NoSkipDialogWhileTheHalfTimeSceneHasATutorialToShow) {
  RecordedGame g(7);
  std::vector<std::string> asked;
  // Set before the start and kept as a log of the scenes asked about, which shows that the check
  // runs once, for the half-time scene.
  g.game.SetSceneTutorialCheck([&](const std::string& scene) {
    asked.push_back(scene);
    return scene == LeagueGame2::SCENE_HALFTIME;
  });
  ASSERT_TRUE(g.Start(StartResponse(SEED)));
  g.PlayHalf();
  EXPECT_EQ(g.game.GetHalfTimeSkipDlg(), nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{LeagueGame2::SCENE_HALFTIME});
  // With no dialog to wait for, the request is already out when the half has been played, without
  // a further step.
  const Posted* first_half = g.Last(LeagueRequestPath::END_FIRST_HALF);
  ASSERT_NE(first_half, nullptr);
  EXPECT_EQ(first_half->fields["is_halftime_skip"].AsInt32(), 0);
  g.game.OnResponse(first_half->key, nullptr);
  EXPECT_EQ(g.scenes, std::vector<std::string>{LeagueGame2::SCENE_HALFTIME});
}

TEST_F(MatchFlowTest, BackKeyOpensTheCancelDialogAndACancelSendsNoHalfEnd) {
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(StartResponse(SEED)));
  g.game.BackButtonFuncSub();
  ASSERT_TRUE(g.game.IsCancelDlgOpen());
  EXPECT_TRUE(g.game.GetParts().GetCutInStage().IsDemoPause()) << "the dialog pauses cut-ins";
  EXPECT_FALSE(g.game.Step()) << "and nothing else: the match steps on under it";
  g.game.BackButtonFuncSub();
  EXPECT_FALSE(g.game.IsCancelDlgOpen()) << "a second back key closes it";
  EXPECT_FALSE(g.game.GetParts().GetCutInStage().IsDemoPause());

  g.game.BackButtonFuncSub();
  // Confirming posts the cancel request at once, but the scene changes only after its answer.
  g.game.ConfirmCancel();
  ASSERT_EQ(g.posted.back().path, LeagueRequestPath::CANCEL);
  EXPECT_TRUE(g.posted.back().fields.empty());
  EXPECT_FALSE(g.game.Step());
  g.game.OnResponse(g.posted.back().key, nullptr);  // a failed cancel leaves all the same
  EXPECT_TRUE(g.game.Step());
  EXPECT_EQ(g.scenes, std::vector<std::string>{LeagueGame2::SCENE_HOME});
  EXPECT_EQ(g.league_states, std::vector<int32_t>{LeagueGame2::LEAGUE_STATE_NONE});
  // A cancelled match must report neither a half nor a result.
  EXPECT_EQ(g.Last(LeagueRequestPath::END_FIRST_HALF), nullptr);
  EXPECT_EQ(g.Last(LeagueRequestPath::RESULT), nullptr);
}

TEST_F(MatchFlowTest, TurnStartSavesCarryTheMatchIdAndKey) {
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(StartResponse(SEED)));
  // One step starts the first turn, and with it the save goes out.
  g.game.Step();
  const Posted* save = g.Last(LeagueRequestPath::SAVE);
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->is_save);
  EXPECT_EQ(save->fields["user_id"].AsInt32(), 77);
  // The match id read as a number, so the leading zero is gone: "0100010101" becomes 100010101.
  // The id itself is sent as text and keeps it.
  EXPECT_EQ(save->fields["symbol_type"].AsInt32(), 100010101);
  EXPECT_EQ(save->fields["league_man_id"].AsText(), "0100010101");
  EXPECT_EQ(save->fields["league_key_id"].AsInt32(), 4321);
}

TEST(HalfTimeSkipDlgTest, TheCountdownLastsItsSecondsAtAnyFrameRate) {
  for (const int fps : {30, 60}) {
    SCOPED_TRACE(fps);
    const float frame = 1.0f / static_cast<float>(fps);
    HalfTimeSkipDlg one_second(1);
    // Runs one frame short of a second, 29 steps at 30 frames. The next step has to end the
    // countdown, so rounding in the summed frame times may neither bring the end forward nor delay
    // it by a frame.
    for (int i = 1; i < fps; ++i) {
      one_second.Step(frame);
      EXPECT_EQ(one_second.GetText(), "Skip In: 1 sec(s)") << i;
    }
    EXPECT_EQ(one_second.GetResult(), HalfTimeSkipDlg::RESULT::OPEN);
    one_second.Step(frame);
    EXPECT_EQ(one_second.GetResult(), HalfTimeSkipDlg::RESULT::SKIP) << "time up skips";
    // A 5-second setting reads 5 for its first second, then 4.
    HalfTimeSkipDlg five(5);
    // Takes fps + 1 steps. After exactly one second the text still reads 5; it turns to 4 on the
    // step after that.
    for (int i = 0; i <= fps; ++i) {
      five.Step(frame);
      EXPECT_EQ(five.GetText(), i < fps ? "Skip In: 5 sec(s)" : "Skip In: 4 sec(s)") << i;
    }
    // With the fps + 1 steps above this makes 5 * fps - 1, or 149 at 30 frames, so the single step
    // below completes the five seconds.
    for (int i = 0; i < 4 * fps - 2; ++i) five.Step(frame);
    EXPECT_EQ(five.GetResult(), HalfTimeSkipDlg::RESULT::OPEN);
    five.Step(frame);
    EXPECT_EQ(five.GetResult(), HalfTimeSkipDlg::RESULT::SKIP);
  }
  // Closing, like the back key, counts as a skip, and the OK that follows can't change it. Only an
  // OK given first leads to the half-time scene.
  HalfTimeSkipDlg closed(5);
  closed.OnClose();
  closed.OnOk();
  EXPECT_EQ(closed.GetResult(), HalfTimeSkipDlg::RESULT::SKIP) << "the first answer stands";
  HalfTimeSkipDlg back(5);
  back.OnBackKey();
  EXPECT_EQ(back.GetResult(), HalfTimeSkipDlg::RESULT::SKIP);
  HalfTimeSkipDlg ok(5);
  ok.OnOk();
  EXPECT_EQ(ok.GetResult(), HalfTimeSkipDlg::RESULT::HALF_TIME);
}

TEST(LeagueProgressFormsTest, ResultValuesAndSymbolTypes) {
  struct Case {
    int32_t score_1p, score_2p;
    bool pk_win;
    int32_t result;
  };
  // The shoot-out flag counts only on a level score: 0 to 1 stays a loss although the flag is set,
  // while 1 to 1 is decided by it.
  for (const Case& c :
       {Case{2, 1, false, Def::RESULT_VAL_WIN}, Case{0, 1, true, Def::RESULT_VAL_LOSE},
        Case{1, 1, false, Def::RESULT_VAL_PK_LOSE}, Case{1, 1, true, Def::RESULT_VAL_PK_WIN}}) {
    EXPECT_EQ(GetResultVal(c.score_1p, c.score_2p, c.pk_win), c.result);
  }
  // The number before the dash counts, or the whole text when there is no dash. A part that is no
  // number gives 0.
  EXPECT_EQ(GetSymbolType("3-0100010101"), 3);
  EXPECT_EQ(GetSymbolType("12"), 12);
  EXPECT_EQ(GetSymbolType("x-1"), 0);
}

}  // namespace
}  // namespace LeagueGame2
