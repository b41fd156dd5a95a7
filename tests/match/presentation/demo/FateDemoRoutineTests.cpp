// The fate demo test tool's routine on a fake screen: the request and loads in order, a missing
// player stopping it until "Load", the moves between skill cut-ins (wrapping, Control for 10),
// mirroring and the replay of a cut-in that ended by itself. Developer builds only: elsewhere
// the routine must not send anything.
#include <gtest/gtest.h>

#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/DemoRecord.h"
#include "match/presentation/demo/FateDemoRoutine.h"
#include "match/presentation/demo/FateDemoTool.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "tests/match/presentation/demo/DemoFixture.h"

namespace demotest {
namespace {

using LeagueGame2::FateDemoKeys;
using LeagueGame2::FateRequestState;

// One player as the answer holds it: the id is text, the values are numbers.
Dict Player(const char* id) {
  return Dict{{"chara_id", id}, {"name", "P"}, {"rarity", 3},   {"shoot", 120},
              {"dribble", 110}, {"pass", 100}, {"technic", 90}, {"stamina", 200}};
}

// The test decides how far the routine may go. The fields request, loads_done and demo_end each
// hold it at one wait, and the lists and counters show what it did in between.
class FakeFateStage : public LeagueGame2::FateDemoStage {
 public:
  void SendFateData(const Dict& form) override { sent.emplace_back(form["chara_id_ary"].AsText()); }
  // The answer is handed over only when the state is DONE. While waiting or failed, out is left
  // untouched.
  FateRequestState PollFateData(Dict& out) override {
    if (request != FateRequestState::DONE) return request;
    out = answer;
    return request;
  }
  void SetCharaCommentData(const Value&) override { ++comment_sets; }
  void CreateChara(int32_t slot, const LeagueGame2::FateCharaData& data, bool is_enemy) override {
    created.push_back({slot, data.chara_id, is_enemy});
  }
  void StartLoadReqChara(int32_t) override { ++chara_loads; }
  bool IsEndLoadAsset() const override { return loads_done; }
  void LoadStartDemoResource(int32_t) override {}
  // Demo resources are ready at once, so loads_done is the only load wait a test has to control.
  bool IsCmpLoadDemoResource(int32_t) const override { return true; }
  void StartupChara(int32_t) override { ++startups; }
  void StartLoadAsset_LeagueSkillSSP(const std::string& type, int32_t effect) override {
    skill_loads.push_back(type + std::to_string(effect));
  }
  const LeagueGame2::DemoDataMgr& GetDemoData() const override { return demo_data; }
  std::pair<int32_t, int32_t> SetupDemo(const LeagueGame2::LeagueDemoPlayer_DATA& record,
                                        bool is_rev) override {
    played.push_back({record.demo_id, is_rev});
    // A new cut-in is not over yet. If the flag stayed set, the routine would see an end again and
    // keep starting the cut-in over.
    demo_end = false;
    // These two counts come back in the debug text as "PlayerNum 1:2".
    return {1, 2};
  }
  void PlayDemo(const std::string& text) override { debug_text = text; }
  bool IsDemoEnd() const override { return demo_end; }
  void CleanupDemo() override { ++cleanups; }
  // A key release is seen by one read only. If the keys stayed set, a single press would move the
  // index again on a later step.
  FateDemoKeys ReadKeys() override { return std::exchange(keys, FateDemoKeys{}); }

  struct Created {
    int32_t slot, chara_id;
    bool is_enemy;
  };
  struct Played {
    std::string demo_id;
    bool is_rev;
  };
  FateRequestState request = FateRequestState::DONE;
  Dict answer{{"game_comment_data", Value(Dict{})},
              {"chara_data_ary",
               Value(Dict{{"3001", Value(Player("3001"))}, {"3002", Value(Player("3002"))}})}};
  bool loads_done = true;
  bool demo_end = false;
  FateDemoKeys keys;
  LeagueGame2::DemoDataMgr demo_data;
  std::vector<std::string> sent, skill_loads;
  std::vector<Created> created;
  std::vector<Played> played;
  std::string debug_text;
  int32_t comment_sets = 0, chara_loads = 0, startups = 0, cleanups = 0;
};

class FateDemoRoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Outside a developer build the tests that need the records skip themselves, so none are
    // added.
    if (!LeagueGame2::IsDeveloperBuild()) return;
    auto record = [](const char* name, const char* id) {
      return Entry({{"demo_type", "2"}, {"demo_name", name}, {"demo_id", id}});
    };
    // The kick-off sits between the skill cut-ins to show that it is passed over. The five others
    // get the indexes 0 to 4.
    stage.demo_data.AddMetaData_from_InfoData(File(
        {record("s0", "sp_shoot_1"), record("k", "kick_off"), record("s1", "sp_pass_2"),
         record("s2", "sp_dribble_3"), record("s3", "sp_shoot_4"), record("s4", "sp_pass_5")}));
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) routine.Step();
  }
  // Needs at least one play, because back() on an empty vector is undefined.
  const std::string& Playing() const { return stage.played.back().demo_id; }

  FakeFateStage stage;
  LeagueGame2::FateDemoRoutine routine{stage};
};

TEST_F(FateDemoRoutineTest, OutsideADeveloperBuildNothingIsSent) {
  if (LeagueGame2::IsDeveloperBuild()) GTEST_SKIP() << "developer build";
  // The call must be refused at the start: nothing is sent and the reason is left in GetError.
  routine.RestartDemo();
  routine.Step();
  EXPECT_TRUE(stage.sent.empty());
  EXPECT_FALSE(routine.IsDemoActive());
  EXPECT_NE(routine.GetError(), "");
}

TEST_F(FateDemoRoutineTest, LoadsInOrderThenPlaysTheFirstSkillCutIn) {
  if (!LeagueGame2::IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  stage.request = FateRequestState::WAITING;
  // Has to be set before RestartDemo, and concerns only the second player. The first is still
  // created on the user's side.
  routine._load_req_chara2_is_enemy = true;
  routine.RestartDemo();
  // The request goes out inside RestartDemo itself, before any step, with both ids joined by a
  // comma.
  ASSERT_EQ(stage.sent, std::vector<std::string>{"3001,3002"});
  Steps(5);
  EXPECT_TRUE(stage.created.empty()) << "waits for the answer";
  stage.request = FateRequestState::DONE;
  // Closed before the next steps, so the routine passes the answer and then stops at the player
  // loads.
  stage.loads_done = false;
  Steps(5);
  ASSERT_EQ(stage.created.size(), 2u);
  EXPECT_EQ(stage.created[1].chara_id, 3002);
  EXPECT_TRUE(stage.created[1].is_enemy);
  EXPECT_FALSE(stage.created[0].is_enemy);
  // The comment data is set once although it is an empty dictionary in this answer.
  EXPECT_EQ(stage.comment_sets, 1);
  EXPECT_EQ(stage.chara_loads, 2);
  EXPECT_EQ(stage.startups, 0) << "waits for the player loads";
  stage.loads_done = true;
  Steps(3);
  EXPECT_EQ(stage.startups, 2);
  // Type and number come from the demo id: "sp_shoot_1" becomes shoot with effect 1. The effects
  // of every skill cut-in are loaded, not just the one about to play.
  EXPECT_EQ(stage.skill_loads,
            (std::vector<std::string>{"shoot1", "pass2", "dribble3", "shoot4", "pass5"}));
  ASSERT_EQ(stage.played.size(), 1u);
  EXPECT_EQ(Playing(), "sp_shoot_1");
  EXPECT_EQ(stage.debug_text, "No.0 s0\n\n\n\n\n\nPlayerNum 1:2\n\n");
}

TEST_F(FateDemoRoutineTest, AMissingPlayerStopsTheToolUntilLoadIsPressedAgain) {
  if (!LeagueGame2::IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  // The answer has no player with this id.
  routine._load_req_chara2_id = "3009";
  routine.RestartDemo();
  Steps(5);
  EXPECT_FALSE(routine.IsDemoActive());
  // Neither player is created, not even 3001, which the answer does have.
  EXPECT_TRUE(stage.created.empty());
  EXPECT_NE(routine.GetError(), "");

  routine._load_req_chara2_id = "30x2";  // refused before anything is sent
  routine.RestartDemo();
  // Still the one request from the first try.
  EXPECT_EQ(stage.sent.size(), 1u);

  routine._load_req_chara2_id = "3002";
  routine.RestartDemo();
  Steps(5);
  EXPECT_TRUE(routine.IsDemoActive());
  ASSERT_EQ(stage.played.size(), 1u);

  // The routine is running at this point, so this also covers a restart that fails.
  stage.request = FateRequestState::FAILED;
  routine.RestartDemo();
  Steps(2);
  EXPECT_FALSE(routine.IsDemoActive()) << "a failed request ends the routine";
}

TEST_F(FateDemoRoutineTest, KeysMoveWrapMirrorAndAnEndedCutInPlaysAgain) {
  if (!LeagueGame2::IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  routine.RestartDemo();
  Steps(5);
  ASSERT_EQ(Playing(), "sp_shoot_1");

  // The last two fields are the state expected after the move.
  struct Case {
    FateDemoKeys keys;
    bool end_by_itself;
    int32_t index;
    bool is_rev;
  };
  // The rows build on each other, so their order matters: each starts from the index and mirroring
  // the row before it left. The step of 10 from 3 shows that passing the end goes to 0 and is no
  // remainder, since 13 % 5 would be 3.
  const Case cases[] = {
      {{.left_released = true}, false, 4, false},                         // 0 - 1 wraps to the last
      {{.right_released = true}, false, 0, false},                        // 4 + 1 wraps to 0
      {{.control_held = true, .right_released = true}, false, 0, false},  // 0 + 10 past the end
      {{.right_released = true}, false, 1, false},
      {{.right_released = true}, false, 2, false},
      {{.right_released = true}, false, 3, false},
      {{.control_held = true, .right_released = true}, false, 0, false},  // 3 + 10 to 0
      {{.up_or_down_released = true}, false, 0, true},                    // same cut-in, mirrored
      {{.up_or_down_released = true}, false, 0, false},
      {{}, true, 0, false},  // replayed from the start
  };
  for (const Case& c : cases) {
    const size_t plays = stage.played.size();
    stage.keys = c.keys;
    stage.demo_end = c.end_by_itself;
    // Enough steps to finish the old cut-in and start the next. Exactly one more play also proves
    // that the key press is not used twice.
    Steps(3);
    ASSERT_EQ(stage.played.size(), plays + 1) << "one new play per move";
    EXPECT_EQ(routine.GetIndex(), c.index);
    EXPECT_EQ(stage.played.back().is_rev, c.is_rev);
  }
  const size_t plays = stage.played.size();
  Steps(5);
  EXPECT_EQ(stage.played.size(), plays) << "a playing cut-in waits without keys";
}

}  // namespace
}  // namespace demotest
