// The league panel: what it takes from the answers, the division it shows, the division
// controls without a request, the fields its four test requests carry, and its league list.

#include <memory>
#include <string>

#include "data/debug/DeveloperBuild.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "debug/panel/DebugLeague.h"
#include "foundation/record/Json.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using debugtest::DebugTest;

// Drives a DebugLeague component on an object of its own, without opening the debug scene, and
// reads its fields and texts back. SetUp gives it master rows for divisions 0 to 3 of league 101
// and a league row for the tests to pass to ChooseLeague. Answers come in two ways: parsed text
// handed straight to onGetPHPResponse, or real requests to the fixture's server, which files calls
// under a leading slash that the panel's path constants lack. ChooseLeague takes the division
// reached from the records held at that moment, so the order of answer and choice matters.
std::string Path(const char* path) {
  return std::string("/") + path;
}

class DebugLeagueTest : public DebugTest {
 protected:
  void SetUp() override {
    DebugTest::SetUp();
    panel = engine::CreateObject("league")->AddComponent<DebugLeague>();
    row = std::make_shared<League2DataM>();
    row->_league_id = 101;
    row->_name = "Spring League";
    // The two times are written differently on purpose of coverage: one with separators, one as 14
    // bare digits. The in-period check passes only if the panel reads both.
    row->_start_time = "2024-04-01 00:00:00";
    row->_end_time = "20240531235959";
    // These rows bound the division controls: 3 is the top for DivisionUp and 0 the bottom for
    // DivisionDown.
    for (int32_t division : {0, 1, 2, 3}) {
      auto m = std::make_shared<League2DivisionDataM>();
      m->_league_id = 101;
      m->_division_id = division;
      m->_name = "D" + std::to_string(division);
      panel->_league_division_data_m_list.push_back(m);
    }
  }
  // Dereferences both results unchecked, so the text must be valid JSON with an object at its top.
  static Dict Parse(const std::string& json) { return *Json::Parse(json)->TryGetDict(); }

  DebugLeague* panel = nullptr;
  std::shared_ptr<League2DataM> row;
};

TEST_F(DebugLeagueTest, ShowsTheHighestDivisionOfTheChosenLeagueTakingTheFirstOfEqualIds) {
  panel->ChooseLeague(*row);
  // In period, before any answer: not challenged.
  EXPECT_NE(panel->InfoText().find("\n\nNot Challenged\n"), std::string::npos) << panel->InfoText();
  struct Case {
    const char* name;
    const char* divisions;
    int32_t shown;
  };
  // In the first case league 102's division 9 is the highest id but belongs to another league, so
  // 3 is shown. With no record of league 101 the division is -1.
  const Case cases[] = {
      {"ids 2 and 3",
       R"({"0":{"league_id":101,"division_id":2},"1":{"league_id":101,"division_id":3},
                         "2":{"league_id":102,"division_id":9}})",
       3},
      {"the same id twice", R"({"0":{"league_id":101,"division_id":2,"total_games":1},
                               "1":{"league_id":101,"division_id":2,"total_games":2}})",
       2},
      {"another league only", R"({"0":{"league_id":102,"division_id":1}})", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the held records so that no case rests on rows of the one before; the last case
    // expects -1 and must not find the earlier division 2.
    panel->_division_data_i_list.clear();
    panel->onGetPHPResponse(Parse(std::string(R"({"division_data_i":)") + c.divisions + "}"));
    EXPECT_EQ(panel->_divisionId, c.shown);
    if (c.shown == 2) {
      ASSERT_GE(panel->_division_data_i_list.size(), 1u);
      // Both rows have id 2, so only total_games tells them apart: 1 means the first row stayed in
      // front.
      EXPECT_EQ(panel->_division_data_i_list[0]->_total_games, 1);
    }
  }
  // Out of period whatever the division.
  row->_end_time = "2024-04-30 23:59:59";
  // The end moves from 31 May back to 30 April, so the two checks together need the panel's
  // current time to lie between those ends.
  panel->ChooseLeague(*row);
  EXPECT_NE(panel->InfoText().find("Time Out"), std::string::npos);
}

TEST_F(DebugLeagueTest, PlusAndMinusMoveTheDivisionAndResetRestoresItWithoutARequest) {
  panel->onGetPHPResponse(Parse(R"({"league_data_i":{"0":{"league_id":101,"unlock_flag":1}},
                "division_data_i":{"0":{"league_id":101,"division_id":2}}})"));
  panel->ChooseLeague(*row);
  EXPECT_TRUE(panel->isJoinLeague(101));
  // League 102 has no record at all, which counts as not joined.
  EXPECT_FALSE(panel->isJoinLeague(102));
  EXPECT_EQ(panel->DivisionLabel(), "Use +- to change division reached.");
  EXPECT_TRUE(panel->DivisionUp());
  EXPECT_FALSE(panel->DivisionUp()) << "3 is the highest master row";
  EXPECT_EQ(panel->_divisionId, 3);
  panel->_isNowDivisionCtrl = true;
  EXPECT_EQ(panel->DivisionLabel(), "Set reached division to: D3 here.");
  // Returns to 2, the division in the answer, not to the 3 reached with the controls, and ends the
  // change mode that altered the label.
  panel->ResetDivision();
  EXPECT_EQ(panel->_divisionId, 2);
  EXPECT_FALSE(panel->_isNowDivisionCtrl);
  // Four steps from 2 go 1, 0 and then stay at 0 for the last two.
  for (int i = 0; i < 4; ++i) panel->DivisionDown();
  EXPECT_EQ(panel->_divisionId, 0);
  // Gives a wrongly sent request a few frames to reach the server before the empty call lists are
  // checked.
  h.Step(5);
  EXPECT_TRUE(server.Calls(Path(DebugLeague::kPlayPath)).empty());
  EXPECT_TRUE(server.Calls(Path(DebugLeague::kDivisionPath)).empty());
}

TEST_F(DebugLeagueTest, RequestsCarryTheChosenValuesAndUnlockReloads) {
  if (!Developer::IsDeveloperBuild()) GTEST_SKIP() << "sends only in developer builds";
  // Load, play and division change answer with divisions 1, 2 and 3, so the value in _divisionId
  // shows which answer was taken last.
  server.Answer(Path(DebugLeague::kLoadPath),
                R"({"res_code":0,"league_data_i":{"0":{"league_id":101,"unlock_flag":1}},
                    "division_data_i":{"0":{"league_id":101,"division_id":1}}})");
  server.Answer(Path(DebugLeague::kUnlockPath), R"({"res_code":0})");
  server.Answer(Path(DebugLeague::kPlayPath),
                R"({"res_code":0,"division_data_i":{"0":{"league_id":101,"division_id":2}}})");
  server.Answer(Path(DebugLeague::kDivisionPath),
                R"({"res_code":0,"division_data_i":{"0":{"league_id":101,"division_id":3}}})");
  panel->ChooseLeague(*row);
  EXPECT_FALSE(panel->isJoinLeague(101));
  panel->StartRoutine(panel->unlock_league());
  // The unlock answer holds only res_code, so league 101 can become joined only through the load
  // that follows it.
  ASSERT_TRUE(StepUntil([&] { return panel->isJoinLeague(101); }));
  EXPECT_EQ(panel->_divisionId, 1);
  const auto unlock = server.Calls(Path(DebugLeague::kUnlockPath));
  ASSERT_EQ(unlock.size(), 1u);
  EXPECT_EQ(unlock[0].Field("league_id"), "101");

  // Choosing the league again takes the division reached from the held records.
  panel->ChooseLeague(*row);
  EXPECT_EQ(panel->_resetDivisionId, 1);
  panel->PlayWithLastPlay(1);
  ASSERT_TRUE(StepUntil([&] { return panel->_divisionId == 2; }));
  panel->PlayWithResult(0);
  // Waits on the number of calls because _divisionId is already 2 from the first play and could
  // not show that the second arrived.
  ASSERT_TRUE(StepUntil([&] { return server.Calls(Path(DebugLeague::kPlayPath)).size() == 2; }));
  const auto plays = server.Calls(Path(DebugLeague::kPlayPath));
  EXPECT_EQ(plays[1].Field("result"), "0");
  EXPECT_EQ(plays[1].Field("division_last_play"), "1");
  EXPECT_EQ(plays[0].Field("result"), "1");
  // A play takes the answer's division but keeps the division reached.
  EXPECT_EQ(panel->_resetDivisionId, 1);

  panel->_isNowDivisionCtrl = true;
  panel->StartRoutine(panel->chg_division());
  // The flag drops once the change is answered, so it serves as the end mark for the routine.
  ASSERT_TRUE(StepUntil([&] { return !panel->_isNowDivisionCtrl; }));
  EXPECT_EQ(panel->_divisionId, 3);
  EXPECT_EQ(panel->_resetDivisionId, 3);
  // The request carried 2, the division held when it was sent; the 3 now in the panel came from
  // the answer.
  EXPECT_EQ(server.Calls(Path(DebugLeague::kDivisionPath))[0].Field("division_id"), "2");
}

TEST_F(DebugLeagueTest, TheLeagueListScrollsWithinItsRowsAndItsArrowsStepARow) {
  h.Step();  // its start takes the master's rows (none here)
  // Twelve rows of 50 in a view 450 high: the list scrolls 150 at most.
  for (int32_t k = 0; k < 12; ++k) {
    auto league = std::make_shared<League2DataM>();
    league->_league_id = 200 + k;
    league->_name = "League " + std::to_string(k);
    panel->_league_data_m_list.push_back(league);
  }
  testsupport::Screenshot shot(h.engine());
  h.Step();
  // GUI px (y down) to the screen's (y up).
  const auto tap = [&](float x, float y) { h.TapAtScreen({x, 640.0f - y}); };
  const auto down = [&] { tap(285, 475); };  // "▼" at (250, 445, 70, 60)
  // Four steps of 50 ask for 200, but 12 * 50 - 450 leaves only 150 to scroll.
  for (int i = 0; i < 4; ++i) down();
  h.Step();  // the list's next pass holds the fourth step back
  EXPECT_FLOAT_EQ(panel->scrol_spped, 50.0f);
  EXPECT_FLOAT_EQ(panel->scrollViewVector_main.y, 150.0f) << "four rows down, held at the end";
  tap(100, 95);  // the view's top row
  // At a scroll of 150 three rows of 50 are hidden above the view, so its top row is index 3, id
  // 203.
  EXPECT_EQ(panel->_leagueId, 203);
  tap(285, 380);  // "▲" at (250, 350, 70, 60)
  EXPECT_FLOAT_EQ(panel->scrollViewVector_main.y, 100.0f);
  tap(100, 510);  // the view's bottom row: 440 + 100 over the content's top
  // 540 / 50 falls in row 10, hence id 210.
  EXPECT_EQ(panel->_leagueId, 210);
}

}  // namespace
