// The match requests on the request queue: answers handed back by key, saves never waited for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/scene/game/LeagueRequestRunner.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/net/RoadFixture.h"

namespace LeagueGame2 {
namespace {

using roadtest::kTokenPath;

// Each test gets a fresh runner whose callback appends to answered, so the order and number of
// entries show what the runner handed back. The list is declared before the runner and so outlives
// it.
class RequestRunnerTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    server.Answer(kTokenPath, R"({"res_code":0,"token":"TOK"})");
  }
  struct Answered {
    std::string key;
    bool has_answer;
    int32_t score_1p;
  };
  std::vector<Answered> answered;
  LeagueRequestRunner runner{[this](const std::string& key, const Dict* answer) {
    // A null answer and one without score_1p both record -1; has_answer tells them apart.
    answered.push_back(
        {key, answer != nullptr,
         answer && answer->Contains("score_1p") ? (*answer)["score_1p"].AsInt32() : -1});
  }};
  // Update runs before each check, so the condition sees what that pass delivered.
  bool RunUntil(const std::function<bool()>& done) {
    return StepUntil([&] {
      runner.Update();
      return done();
    });
  }
};

TEST_F(RequestRunnerTest, AnswersComeBackByKeyAndSavesAreNeverWaitedFor) {
  server.Answer("/" + std::string(LeagueRequestPath::SAVE), R"({"res_code":0})");
  server.Answer("/" + std::string(LeagueRequestPath::GOAL_SCORE),
                R"({"res_code":0,"score_1p":2,"score_2p":0})");
  runner.Post(LeagueRequestPath::SAVE, "exe_save_league", Dict{{"play_data_str", "{}"}}, true);
  EXPECT_TRUE(runner.IsIdle()) << "a save is fire-and-forget";
  // The posted score is 1 and the server answers 2, so the 2 checked below can't be an echo of the
  // request.
  runner.Post(LeagueRequestPath::GOAL_SCORE, "exe_goal_score", Dict{{"score_1p", 1}}, false);
  EXPECT_FALSE(runner.IsIdle());
  ASSERT_TRUE(RunUntil([&] { return runner.IsIdle(); }));
  // One entry means the save has not reached the callback by now.
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0].key, "exe_goal_score");
  EXPECT_TRUE(answered[0].has_answer);
  EXPECT_EQ(answered[0].score_1p, 2) << "the server's count";
  // Being idle says nothing about the save, so updates go on until the server has logged it; at(0)
  // would throw on an empty list.
  ASSERT_TRUE(
      RunUntil([&] { return !server.Calls("/" + std::string(LeagueRequestPath::SAVE)).empty(); }));
  EXPECT_EQ(server.Calls("/" + std::string(LeagueRequestPath::SAVE)).at(0).Field("play_data_str"),
            "{}");
  EXPECT_EQ(server.Calls("/" + std::string(LeagueRequestPath::GOAL_SCORE)).at(0).Field("score_1p"),
            "1");
}

}  // namespace
}  // namespace LeagueGame2
