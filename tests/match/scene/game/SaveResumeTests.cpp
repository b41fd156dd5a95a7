#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/common/CommonJson.h"
#include "match/scene/LeagueEventQueue.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/save/LeagueSaveData.h"
#include "match/sim/Def.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/JsonRecords.h"
#include "tests/support/TempFolder.h"

namespace LeagueGame2 {
namespace {

using testing::GameData;
using testing::Posted;
using testing::RecordedGame;
using testing::StartResponse;

constexpr int32_t SEED = 20261228;
constexpr int32_t PLATFORM_SEED = 99;
// A seed whose first half saves an event (a shot).
constexpr int32_t EVENT_SEED = 1;
// Seeds whose first half has the records the event table kills at: a shot, a goal, a goal in
// the last turn (no kick-off follows); shots and goals fall in opening runs on these seeds.
constexpr int32_t SHOT_SEED = 1;
constexpr int32_t GOAL_SEED = 8;
constexpr int32_t LATE_GOAL_SEED = 13;
constexpr int32_t SHOT_SEED_OLDER_AI = 2;
constexpr int32_t GOAL_SEED_OLDER_AI = 32;
// With a side attack: a shot and the opponent's goal in a closing run, and the opponent's goals
// in opening runs.
constexpr int32_t CLOSING_RUN_SEED = 53;
constexpr int32_t OPPONENT_GOAL_SEED = 7;
constexpr int32_t OPPONENT_GOAL_SEED_OLDER_AI = 28;

class SaveResumeTest : public charatest::CharaMasterFixture {
 protected:
  static constexpr auto& Saved = testsupport::AnswerRecord;
  // The start response with the newer normal AI on or off.
  static Dict AiResponse(bool is_ai_ver2) {
    Dict response = StartResponse(SEED);
    response.Set("enable_normal_ai_ver2", is_ai_ver2 ? 1 : 0);
    return response;
  }
  // The record of a request the server keeps to resume from: a save's, a goal's, the first
  // half's end.
  static std::optional<std::string> KeptRecord(const Posted& p) {
    if (!p.is_save && p.path != LeagueRequestPath::GOAL_SCORE &&
        p.path != LeagueRequestPath::END_FIRST_HALF) {
      return std::nullopt;
    }
    return std::string(p.fields["play_data_str"].AsText());
  }
  // Which kept record the process is killed at: the first this picks.
  using SavePick = std::function<bool(const Posted&, const Dict& record)>;
  static SavePick TurnStart(int32_t turn) {
    return [turn](const Posted& p, const Dict& r) {
      return p.is_save && !r.Contains("now_event_data") && r["turn_cnt"].AsInt32() == turn;
    };
  }
  static SavePick EventSave(std::string kind, int32_t phase) {
    return [kind = std::move(kind), phase](const Posted& p, const Dict& r) {
      return p.is_save && r.Contains("now_event_data") &&
             r["now_event_data"]["name"].AsText() == kind && r["turn_phase_no"].AsInt32() == phase;
    };
  }
  static SavePick GoalRequest() {
    return [](const Posted& p, const Dict&) { return p.path == LeagueRequestPath::GOAL_SCORE; };
  }
  // Plays the match whole, then again in a process killed once the server holds the picked
  // record, and resumes it in another process state: the log from the point the record was
  // sent (one holding an event: from that event's line) and the score must agree.
  // The user's team strategy is chosen before the kick-off (the record does not hold it: the
  // resumed match is given it again).
  void KillAndResume(const Dict& response, const SavePick& pick,
                     int32_t strategy = LeaguePitch::CENTRAL_BREAK_THROUGH);
  static Dict ResumeResponse(const std::string& record) {
    Dict response = StartResponse(SEED);
    GameData(response).Set("play_data_str", record);
    return response;
  }
};

// Both AIs: the newer one keeps movement state the record does not hold, which each save
// resets in the match played on as a resume does. A side attack sets the strategies up anew
// for the first holder of a resumed half, and so after each save.
TEST_F(SaveResumeTest, AMatchKilledAtATurnResumesFromItsLastSaveWithTheSameResult) {
  constexpr int32_t CENTRAL = LeaguePitch::CENTRAL_BREAK_THROUGH;
  const struct {
    bool is_ai_ver2;
    int32_t kill_turn;
    int32_t strategy;
  } cases[] = {{true, 1, CENTRAL},
               {true, 7, CENTRAL},
               {true, 10, CENTRAL},
               {true, 13, CENTRAL},
               {false, 7, CENTRAL},
               {false, 13, CENTRAL},
               {true, 7, LeaguePitch::SIDE_ATTACK_UPPER},
               {false, 10, LeaguePitch::SIDE_ATTACK_LOWER}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.is_ai_ver2 ? "newer AI" : "older AI") + ", turn " +
                 std::to_string(c.kill_turn) + ", strategy " + std::to_string(c.strategy));
    KillAndResume(AiResponse(c.is_ai_ver2), TurnStart(c.kill_turn), c.strategy);
  }
}

// Records taken inside a turn: a shot saves itself before its input; a keeper beaten saves the
// goal that follows, whose request the server keeps too. The match played on is put on each save,
// and a resume replays the event the record holds.
TEST_F(SaveResumeTest, AMatchKilledAtAnEventsRecordResumesFromItWithTheSameResult) {
  const struct {
    int32_t seed;
    bool is_ai_ver2;
    const char* name;
    SavePick pick;
    int32_t strategy = LeaguePitch::CENTRAL_BREAK_THROUGH;
  } cases[] = {
      {SHOT_SEED, true, "shot", EventSave("EventNode_Shoot", 1)},
      {GOAL_SEED, true, "goal save", EventSave("EventNode_Goal", 1)},
      {GOAL_SEED, true, "goal request", GoalRequest()},
      {LATE_GOAL_SEED, true, "goal request in the last turn", GoalRequest()},
      {SHOT_SEED_OLDER_AI, false, "shot", EventSave("EventNode_Shoot", 1)},
      {GOAL_SEED_OLDER_AI, false, "goal save", EventSave("EventNode_Goal", 1)},
      {GOAL_SEED_OLDER_AI, false, "goal request", GoalRequest()},
      {SHOT_SEED, true, "shot, side attack", EventSave("EventNode_Shoot", 1),
       LeaguePitch::SIDE_ATTACK_UPPER},
      {GOAL_SEED, true, "goal request, side attack", GoalRequest(), LeaguePitch::SIDE_ATTACK_LOWER},
      {SHOT_SEED_OLDER_AI, false, "shot, side attack", EventSave("EventNode_Shoot", 1),
       LeaguePitch::SIDE_ATTACK_LOWER},
      {CLOSING_RUN_SEED, true, "shot in a closing run", EventSave("EventNode_Shoot", 2),
       LeaguePitch::SIDE_ATTACK_LOWER},
      {CLOSING_RUN_SEED, true, "opponent's goal in a closing run", EventSave("EventNode_Goal", 2),
       LeaguePitch::SIDE_ATTACK_LOWER},
      {OPPONENT_GOAL_SEED, true, "opponent's goal", EventSave("EventNode_Goal", 1),
       LeaguePitch::SIDE_ATTACK_LOWER},
      {OPPONENT_GOAL_SEED_OLDER_AI, false, "opponent's goal", EventSave("EventNode_Goal", 1),
       LeaguePitch::SIDE_ATTACK_UPPER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.is_ai_ver2 ? "newer AI" : "older AI") + ", seed " +
                 std::to_string(c.seed) + ", " + c.name);
    Dict response = StartResponse(c.seed);
    response.Set("enable_normal_ai_ver2", c.is_ai_ver2 ? 1 : 0);
    KillAndResume(response, c.pick, c.strategy);
  }
}

void SaveResumeTest::KillAndResume(const Dict& response, const SavePick& pick, int32_t strategy) {
  const auto start = [&](RecordedGame& g, const Dict& r) {
    if (!g.Start(r)) return false;
    g.game.GetPitch().SetTeamStrategy(strategy, 0, true);
    return true;
  };
  RecordedGame whole(PLATFORM_SEED);
  size_t log_at_kill = std::string::npos;
  std::optional<std::string> kill_text;
  bool is_kill_save = false;
  std::vector<std::string> queued_at_kill;
  whole.on_post = [&](const Posted& p) {
    const std::optional<std::string> text = KeptRecord(p);
    if (kill_text || !text || !pick(p, Saved(*text))) return;
    kill_text = text;
    is_kill_save = p.is_save;
    log_at_kill = whole.log->GetText().size();
    const LeagueEventQueue& queue = whole.game.GetPitch().GetEventQueue();
    for (size_t i = 0; i < queue.GetEventCount(); ++i) {
      queued_at_kill.push_back(queue.GetEvent(i)->GetKindName());
    }
  };
  ASSERT_TRUE(start(whole, response));
  whole.PlayHalf();
  const std::string full_log = whole.log->GetText();
  ASSERT_TRUE(kill_text) << "no such record in a whole half";
  size_t expected_from = log_at_kill;
  const Dict kill_record = Saved(*kill_text);
  if (const Value* event = kill_record.Find("now_event_data")) {
    // Nothing waits that the record does not hold: a goal saved by the keeper who let it in
    // is the only event queued; a shot's save and a goal's request leave none.
    const std::string kind((*event)["name"].AsText());
    const std::vector<std::string> want = kind == "EventNode_Goal" && is_kill_save
                                              ? std::vector<std::string>{kind}
                                              : std::vector<std::string>{};
    EXPECT_EQ(queued_at_kill, want);
    // A goal's save is taken while the keeper's event still runs: its line is no part of the
    // resume.
    const size_t at = full_log.find(" " + kind + " ", log_at_kill);
    ASSERT_NE(at, std::string::npos);
    expected_from = full_log.rfind('\n', at) + 1;
    ASSERT_GE(expected_from, log_at_kill);
  }

  // The same match in a process killed as soon as the server holds that record.
  testsupport::TempFolder folder;
  const std::string save_path = folder / "save.json";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RecordedGame g(PLATFORM_SEED);
    g.on_post = [&](const Posted& p) {
      const std::optional<std::string> text = KeptRecord(p);
      if (!text) return;
      if (!engine::Files::WriteFileAtomic(save_path, *text)) _exit(2);
      if (pick(p, Saved(*text))) raise(SIGKILL);
    };
    start(g, response);
    g.PlayHalf();
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const std::optional<std::string> record = engine::Files::ReadText(save_path);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, *kill_text);

  // Another platform seed: the saved seed is the one that counts.
  RecordedGame resumed(PLATFORM_SEED + 1);
  resumed.on_post = [&](const Posted& p) {
    if (!p.is_save) return;
    // A save in the middle of an opening run always carries the event it was taken at.
    const Dict r = Saved(std::string(p.fields["play_data_str"].AsText()));
    EXPECT_TRUE(r["turn_phase_no"].AsInt32() != 1 || r.Contains("now_event_data"));
  };
  Dict resume = response;
  GameData(resume).Set("play_data_str", *record);
  ASSERT_TRUE(start(resumed, resume));
  EXPECT_TRUE(resumed.game.GetLoadSaveResult().is_loaded);
  EXPECT_FALSE(resumed.game.GetLoadSaveResult().is_check_failed);
  resumed.PlayHalf();
  EXPECT_EQ(resumed.log->GetText(), full_log.substr(expected_from));
  // Every player ends the half alike (stamina, fan, counts, places), but for the total stamina
  // spent, which a record holds and a resume does not read back.
  const auto teams = [](RecordedGame& g) {
    Dict d = CreateDictionary(g.game.GetPitch(), 0, 0, false, false, true, nullptr);
    std::string text;
    for (const char* key : {"player_ary", "enemy_ary"}) {
      for (Value& player : *d[key].TryGetList()) {
        if (Dict* record = player.TryGetDict()) record->Erase("use_stamina");
      }
      text += CommonJson::ConvertObjectToJsonStr(d[key]);
    }
    return text;
  };
  EXPECT_EQ(teams(resumed), teams(whole));
  EXPECT_EQ(resumed.game.GetPitch().GetScore().GetScore1P(),
            whole.game.GetPitch().GetScore().GetScore1P());
  EXPECT_EQ(resumed.game.GetPitch().GetScore().GetScore2P(),
            whole.game.GetPitch().GetScore().GetScore2P());
}

// The end of the first half leaves the second half's start record with the server. A second half
// played on in place draws from the match's start seed again, one resumed from the record from
// the seed it holds, so the two go differently; the resume itself starts clean.
TEST_F(SaveResumeTest, TheFirstHalfsRecordResumesTheSecondHalfAtItsKickOff) {
  RecordedGame first(PLATFORM_SEED);
  ASSERT_TRUE(first.Start(StartResponse(SEED)));
  first.PlayHalf();
  for (int i = 0; i < 400 && first.game.GetHalfTimeSkipDlg(); ++i) first.game.Step();
  const Posted* end = first.Last(LeagueRequestPath::END_FIRST_HALF);
  ASSERT_NE(end, nullptr);
  const int32_t score_1p = first.game.GetPitch().GetScore().GetScore1P();
  const int32_t score_2p = first.game.GetPitch().GetScore().GetScore2P();

  Dict response = StartResponse(SEED);
  GameData(response).Set("state", 3);
  GameData(response).Set("play_data_str", end->fields["play_data_str"]);
  RecordedGame second(PLATFORM_SEED + 1);
  ASSERT_TRUE(second.Start(response));
  LeaguePitch& pitch = second.game.GetPitch();
  EXPECT_TRUE(second.game.GetLoadSaveResult().is_loaded);
  EXPECT_FALSE(second.game.GetLoadSaveResult().is_check_failed);
  EXPECT_TRUE(pitch.IsSecondHalf());
  EXPECT_FALSE(pitch.IsAtkRight());
  EXPECT_EQ(pitch.GetTurnCnt(), 0);
  EXPECT_EQ(pitch.GetTurnPhaseNo(), 0);
  EXPECT_EQ(pitch.GetScore().GetScore1P(), score_1p);
  EXPECT_EQ(pitch.GetScore().GetScore2P(), score_2p);
  second.PlayHalf();
  // The opponent kicks off: the half's first event is the input of one of its players.
  const std::string log = second.log->GetText();
  ASSERT_EQ(log.rfind("t0 p1 EventNode_Input owner=", 0), 0u) << log.substr(0, log.find('\n'));
  const int32_t kicker = std::stoi(log.substr(log.find("owner=") + 6));
  ASSERT_NE(pitch.GetFindChara_formLgManId(kicker), nullptr);
  EXPECT_TRUE(pitch.GetFindChara_formLgManId(kicker)->IsEnemy());
  EXPECT_GT(pitch.GetTurnCnt(), Def::TURN_LIMIT - 1);
  EXPECT_GE(pitch.GetScore().GetScore1P(), score_1p);
  EXPECT_GE(pitch.GetScore().GetScore2P(), score_2p);
}

// A record taken from a running match, then changed.
class SaveRecordTest : public SaveResumeTest {
 protected:
  void SetUp() override {
    SaveResumeTest::SetUp();
    RecordedGame g(PLATFORM_SEED);
    ASSERT_TRUE(g.Start(StartResponse(SEED)));
    g.game.GetPitch().GetScore().SetScore1P(2);
    g.game.GetPitch().SetTurnCnt(5);
    g.game.GetPitch().SetTurnPhaseNo(2);
    g.game.GetPitch().AddMemberChangeReserve(1, 6);
    g.game.GetPitch().SetBallChara(g.game.GetPitch().GetPlayerAry()[9]);
    ActionPointObj& points = g.game.GetParts().GetActionPointObj();
    points.SetActionPoint(1234, false);
    points.SetActionComboCnt(3);
    _record = CreateDictionary(g.game.GetPitch(), 5, 2, false, true, false, nullptr, &points);
  }
  // Resumes a changed copy of the record and returns the manager.
  std::unique_ptr<RecordedGame> Resume(const std::function<void(Dict&)>& change) {
    Dict record = _record;
    change(record);
    auto g = std::make_unique<RecordedGame>(PLATFORM_SEED);
    EXPECT_TRUE(g->Start(ResumeResponse(CommonJson::ConvertObjectToJsonStr(Value(record)))));
    return g;
  }
  Dict _record;
};

TEST_F(SaveRecordTest, AWholeRecordRestoresScoreTurnReserveAndHolder) {
  EXPECT_FALSE(_record.Contains("member_change_order")) << "no dialog, no order";
  auto g = Resume([](Dict&) {});
  LeaguePitch& pitch = g->game.GetPitch();
  EXPECT_TRUE(g->game.GetLoadSaveResult().is_loaded);
  EXPECT_EQ(pitch.GetScore().GetScore1P(), 2);
  EXPECT_EQ(pitch.GetTurnCnt(), 5);
  EXPECT_EQ(pitch.GetTurnPhaseNo(), 2);
  ASSERT_EQ(pitch.GetMemberChangeReserve().size(), 1u);
  EXPECT_EQ(pitch.GetMemberChangeReserve()[0]._field_index, 6);
  ASSERT_NE(pitch.GetBallChara(), nullptr);
  EXPECT_EQ(pitch.GetBallChara()->GetLgManId(), 1) << "slot 9 carries the second card";
  EXPECT_EQ(g->game.GetParts().GetActionPointObj().GetActionPointTotal(), 1234);
  EXPECT_EQ(g->game.GetParts().GetActionPointObj().GetActionComboCnt(), 3);
}

TEST_F(SaveRecordTest, ARecordThatDoesNotReadIsNoSave) {
  const std::vector<std::pair<std::string, std::function<void(Dict&)>>> cases = {
      {"other version", [](Dict& r) { r.Set("save_data_ver", 2); }},
      {"no version", [](Dict& r) { r.Erase("save_data_ver"); }},
      {"turn out of range", [](Dict& r) { r.Set("turn_cnt", 99); }},
      {"phase out of range", [](Dict& r) { r.Set("turn_phase_no", 3); }},
      {"negative score", [](Dict& r) { r.Set("score_2p", -1); }},
      {"seed text", [](Dict& r) { r.Set("rand_seed", "seed"); }},
      {"negative action points", [](Dict& r) { r.Set("action_point_total", -5); }},
      {"combo text", [](Dict& r) { r.Set("action_combo_cnt", "x"); }},
      {"player list of texts", [](Dict& r) { r.Set("player_ary", "x"); }},
      {"member index text",
       [](Dict& r) {
         (*r["player_ary"].TryGetList())[0].TryGetDict()->Set("member_index", "keeper");
       }},
      {"exchange to no bench slot",
       [](Dict& r) {
         Dict& p = *(*r["player_ary"].TryGetList())[3].TryGetDict();
         p.Set("exchange_order", 0);
         p.Set("exchange_field", 3);
         p.Set("exchange_bench", 7);
       }},
  };
  for (const auto& [name, change] : cases) {
    auto g = Resume(change);
    EXPECT_FALSE(g->game.GetLoadSaveResult().is_loaded) << name;
    EXPECT_EQ(g->game.GetPitch().GetScore().GetScore1P(), 0) << name;
    EXPECT_EQ(g->game.GetPitch().GetTurnCnt(), 0) << name;
    EXPECT_EQ(g->game.GetParts().GetActionPointObj().GetActionPointTotal(), 0) << name;
  }
}

TEST_F(SaveRecordTest, ABadInMatchIdRestartsTheSavedTurnFromAKickOff) {
  const std::vector<std::pair<std::string, Value>> cases = {{"nobody has it", Value(99)},
                                                            {"not a number", Value("ten")}};
  for (const auto& [name, id] : cases) {
    auto g = Resume([&id = id](Dict& r) { r.Set("ball_chara_lg_man_id", id); });
    LeaguePitch& pitch = g->game.GetPitch();
    EXPECT_TRUE(g->game.GetLoadSaveResult().is_check_failed) << name;
    EXPECT_EQ(pitch.GetScore().GetScore1P(), 2) << name << ": what was applied stays";
    EXPECT_EQ(pitch.GetTurnPhaseNo(), 0) << name;
    EXPECT_TRUE(pitch.GetMemberChangeReserve().empty()) << name;
    EXPECT_EQ(g->game.GetParts().GetActionPointObj().GetActionComboCnt(), 3) << name;
  }
  auto g = Resume([](Dict& r) { r.Set("ball_chara_lg_man_id", -1); });
  EXPECT_FALSE(g->game.GetLoadSaveResult().is_check_failed) << "negative ids pass";
}

// A save sent by an event (a shot, a goal, a kick-off) carries it; a resume replays it first.
TEST_F(SaveResumeTest, TheSavedEventIsReplayedFirstOnResumeUnlessItDoesNotCheck) {
  RecordedGame whole(PLATFORM_SEED);
  std::optional<std::string> record;
  whole.on_post = [&](const Posted& p) {
    if (!record && p.is_save &&
        Saved(std::string(p.fields["play_data_str"].AsText())).Contains("now_event_data")) {
      record = p.fields["play_data_str"].AsText();
    }
  };
  ASSERT_TRUE(whole.Start(StartResponse(EVENT_SEED)));
  whole.PlayHalf();
  ASSERT_TRUE(record) << "no event saved in a whole half";
  const Dict saved = Saved(*record);
  const std::string name(saved["now_event_data"]["name"].AsText());
  const std::string turn = "t" + std::to_string(saved["turn_cnt"].AsInt32()) + " p";

  const auto first_line = [&](const std::function<void(Dict&)>& change) {
    Dict changed = saved;
    change(*changed["now_event_data"].TryGetDict());
    Dict response = StartResponse(EVENT_SEED);
    GameData(response).Set("play_data_str", CommonJson::ConvertObjectToJsonStr(Value(changed)));
    RecordedGame resumed(PLATFORM_SEED);
    resumed.on_post = [&](const Posted& p) {
      // Before the replayed event has ended, a goal request could only be its own again.
      EXPECT_FALSE(p.path == LeagueRequestPath::GOAL_SCORE &&
                   (!resumed.log || resumed.log->GetText().empty()))
          << "a restored goal is not sent again";
    };
    EXPECT_TRUE(resumed.Start(response));
    EXPECT_TRUE(resumed.game.GetLoadSaveResult().is_loaded);
    resumed.PlayHalf();
    const std::string log = resumed.log->GetText();
    return log.substr(0, log.find('\n'));
  };
  const std::string replayed = first_line([](Dict&) {});
  EXPECT_EQ(replayed.rfind(turn, 0), 0u) << replayed;
  EXPECT_NE(replayed.find(" " + name + " "), std::string::npos) << replayed;
  const std::vector<std::pair<std::string, std::function<void(Dict&)>>> bad = {
      {"unknown kind", [](Dict& e) { e.Set("name", "EventNode_Bogus"); }},
      {"no kind", [](Dict& e) { e.Erase("name"); }},
  };
  for (const auto& [why, change] : bad) {
    EXPECT_EQ(first_line(change).find(" " + name + " "), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace LeagueGame2
