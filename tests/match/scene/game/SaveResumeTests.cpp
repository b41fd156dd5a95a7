#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "foundation/common/CommonJson.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/save/LeagueSaveData.h"
#include "tests/match/scene/game/StartResponse.h"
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

class SaveResumeTest : public charatest::CharaMasterFixture {
 protected:
  static Dict Saved(const std::string& text) {
    std::optional<Dict> d = CommonJson::JsonData2DictionaryEx(text);
    EXPECT_TRUE(d);
    return d.value_or(Dict());
  }
  // A save sent as a turn begins (an event's save carries the event).
  static bool IsTurnStartSave(const Posted& p) {
    return p.is_save && !Saved(p.fields["play_data_str"].AsText()).Contains("now_event_data");
  }
  // The start response with the newer normal AI on or off.
  static Dict AiResponse(bool is_ai_ver2) {
    Dict response = StartResponse(SEED);
    response.Set("enable_normal_ai_ver2", is_ai_ver2 ? 1 : 0);
    return response;
  }
  // Plays the match whole, then again in a process killed once the server holds the save of
  // `kill_turn`, and resumes that save in another process state: logs and score must agree.
  void KillAndResume(const Dict& response, int32_t kill_turn);
  static Dict ResumeResponse(const std::string& record) {
    Dict response = StartResponse(SEED);
    GameData(response).Set("play_data_str", record);
    return response;
  }
};

// Both AIs: the newer one keeps movement state the record does not hold, which each save
// resets in the match played on as a resume does.
TEST_F(SaveResumeTest, AMatchKilledAtATurnResumesFromItsLastSaveWithTheSameResult) {
  const struct {
    bool is_ai_ver2;
    int32_t kill_turn;
  } cases[] = {{true, 1}, {true, 7}, {true, 10}, {true, 13}, {false, 7}, {false, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.is_ai_ver2 ? "newer AI" : "older AI") + ", turn " +
                 std::to_string(c.kill_turn));
    KillAndResume(AiResponse(c.is_ai_ver2), c.kill_turn);
  }
}

void SaveResumeTest::KillAndResume(const Dict& response, int32_t kill_turn) {
  RecordedGame whole(PLATFORM_SEED);
  size_t log_at_kill = std::string::npos;
  whole.on_post = [&](const Posted& p) {
    if (log_at_kill == std::string::npos && IsTurnStartSave(p) &&
        whole.game.GetPitch().GetTurnCnt() == kill_turn) {
      log_at_kill = whole.log->GetText().size();
    }
  };
  ASSERT_TRUE(whole.Start(response));
  whole.PlayHalf();
  const std::string full_log = whole.log->GetText();
  ASSERT_NE(log_at_kill, std::string::npos);

  // The same match in a process killed as soon as the server holds the save of that turn.
  testsupport::TempFolder folder;
  const std::string save_path = folder / "save.json";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RecordedGame g(PLATFORM_SEED);
    g.on_post = [&](const Posted& p) {
      if (!p.is_save) return;
      if (!engine::Files::WriteFileAtomic(save_path, p.fields["play_data_str"].AsText())) _exit(2);
      if (IsTurnStartSave(p) && g.game.GetPitch().GetTurnCnt() == kill_turn) raise(SIGKILL);
    };
    g.Start(response);
    g.PlayHalf();
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const std::optional<std::string> record = engine::Files::ReadText(save_path);
  ASSERT_TRUE(record);
  EXPECT_EQ(Saved(*record)["turn_cnt"].AsInt32(), kill_turn);

  // Another platform seed: the saved seed is the one that counts.
  RecordedGame resumed(PLATFORM_SEED + 1);
  Dict resume = response;
  GameData(resume).Set("play_data_str", *record);
  ASSERT_TRUE(resumed.Start(resume));
  EXPECT_TRUE(resumed.game.GetLoadSaveResult().is_loaded);
  EXPECT_FALSE(resumed.game.GetLoadSaveResult().is_check_failed);
  resumed.PlayHalf();
  EXPECT_EQ(resumed.log->GetText(), full_log.substr(log_at_kill));
  EXPECT_EQ(resumed.game.GetPitch().GetScore().GetScore1P(),
            whole.game.GetPitch().GetScore().GetScore1P());
  EXPECT_EQ(resumed.game.GetPitch().GetScore().GetScore2P(),
            whole.game.GetPitch().GetScore().GetScore2P());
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
        Saved(p.fields["play_data_str"].AsText()).Contains("now_event_data")) {
      record = p.fields["play_data_str"].AsText();
    }
  };
  ASSERT_TRUE(whole.Start(StartResponse(EVENT_SEED)));
  whole.PlayHalf();
  ASSERT_TRUE(record) << "no event saved in a whole half";
  const Dict saved = Saved(*record);
  const std::string name = saved["now_event_data"]["name"].AsText();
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
