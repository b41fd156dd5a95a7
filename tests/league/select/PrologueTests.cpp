// The prologue scenarios of the league data: the first of tutorial and team battle (outside an
// event league) that names an unplayed scenario leaves the scene for it, with the scene's
// address to come back to; otherwise the first window opens.

#include <optional>
#include <string>
#include <vector>

#include "data/story/StoryStart.h"
#include "tests/league/select/SelectFixture.h"

namespace selecttest {
namespace {

// Stands in for the story player: a handler installed before the scene is built notes each
// requested story as "adv_id>return address" and answers with accept, so a test can read which
// scenario was started and can also refuse it.
class PrologueTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    // The begin-help mark is static and outlives a scene, so it is reset on both sides of a test
    // to keep one test from affecting the next.
    Main_League2Select::SetBeginHelp(false);
    Adv::StoryStart::Install(
        [this](const std::string& adv_id, std::optional<std::string> scene, float, float) {
          stories.push_back(adv_id + ">" + scene.value_or(""));
          return accept;
        });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    Adv::StoryStart::Install(nullptr);
    Main_League2Select::SetBeginHelp(false);
    SelectTest::TearDown();
  }

  std::vector<std::string> stories;
  // The handler reads this at the moment of the call, so a test must change it before the scene
  // starts.
  bool accept = true;
};

// Builds one adv_data_ary entry as JSON text. In the cases below type 0 is the tutorial and type 3
// the team battle; a played value of 1 marks the scenario as seen.
std::string Record(const char* adv_id, int played, int type, int event_id = 0) {
  return std::string(R"({"adv_id":")") + adv_id + R"(","adv_flg":)" + std::to_string(played) +
         R"(,"type":)" + std::to_string(type) + R"(,"event_id":)" + std::to_string(event_id) +
         "}";
}

TEST_F(PrologueTest, FirstUnplayedPrologueLeavesTheScene) {
  struct Case {
    const char* name;
    std::vector<std::string> records;
    std::vector<std::string> params;
    const char* played;  // nullptr: the first window opens
  };
  // The return address is the scene name with its parameters appended, a % before each: {"0", "1"}
  // gives league2_select%0%1, and no parameters leave the bare name. An adv_id of "-1" counts as
  // no scenario, so the search moves on to the team battle. A played first tutorial record ends
  // the matter for its type: the unplayed adv_u behind it is not started.
  const Case cases[] = {
      {"no records", {}, {}, nullptr},
      {"tutorial", {Record("adv_t", 0, 0)}, {"0", "1"}, "adv_t>league2_select%0%1"},
      {"empty tutorial, then team battle",
       {Record("-1", 0, 0), Record("adv_b", 0, 3)},
       {},
       "adv_b>league2_select"},
      {"played tutorial", {Record("adv_t", 1, 0)}, {}, nullptr},
      {"first record of the type decides", {Record("adv_t", 1, 0), Record("adv_u", 0, 0)}, {},
       nullptr},
      {"tutorial before team battle",
       {Record("adv_b", 0, 3), Record("adv_t", 0, 0)},
       {"0", "2"},
       "adv_t>league2_select%0%2"},
      {"event prologues need an event league",
       {Record("adv_e", 0, 1), Record("adv_l", 0, 2, 7)},
       {},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stories.clear();
    // One fixture serves the whole table, so what the previous case left in the stories and the
    // static mark is cleared before the next scene is built.
    Main_League2Select::SetBeginHelp(false);
    std::string list;
    // Numbers the records as dictionary entries, giving "0":{...},"1":{...}, with a comma before
    // all but the first.
    for (size_t i = 0; i < c.records.size(); ++i)
      list += (i ? "," : "") + ("\"" + std::to_string(i) + "\":") + c.records[i];
    server.Answer(kLeagueDataPath, R"({"res_code":0,"active_league_data_id_ary":{"0":"1"},)"
                                   R"("adv_data_ary":{)" +
                                       list + "}}");
    Build(c.params);
    // Either outcome ends the wait: a scenario taking over, or a first window that is open and has
    // stopped moving. Waiting for a window alone would never finish in the cases that leave the
    // scene.
    ASSERT_TRUE(StepUntil([this] {
      return manager && (manager->IsPlayScenario() ||
                         (manager->ActiveSubWnd() && !manager->IsMovingWnd()));
    }));
    if (c.played) {
      EXPECT_EQ(stories, std::vector<std::string>{c.played});
      EXPECT_EQ(manager->ActiveSubWnd(), nullptr) << "no window opens under the scenario";
      // Leaving for a prologue sets the mark, and a normal start leaves it clear.
      EXPECT_TRUE(Main_League2Select::IsBeginHelp());
    } else {
      EXPECT_TRUE(stories.empty());
      EXPECT_FALSE(manager->IsPlayScenario());
      EXPECT_FALSE(Main_League2Select::IsBeginHelp());
    }
  }
}

TEST_F(PrologueTest, RefusedScenarioLetsTheSceneStart) {
  // Set before Open, because the scenario is requested while the scene starts.
  accept = false;
  server.Answer(kLeagueDataPath, R"({"res_code":0,"active_league_data_id_ary":{"0":"1"},)"
                                 R"("adv_data_ary":{"0":)" +
                                     Record("adv_t", 0, 0) + "}}");
  Main_League2Select& scene = Open({});
  // The handler was asked once and refused; the scene then carries on to its first window and does
  // not count as playing a scenario.
  EXPECT_EQ(stories, std::vector<std::string>{"adv_t>league2_select"});
  EXPECT_FALSE(scene.IsPlayScenario());
  ASSERT_NE(scene.ActiveSubWnd(), nullptr);
}

}  // namespace
}  // namespace selecttest
