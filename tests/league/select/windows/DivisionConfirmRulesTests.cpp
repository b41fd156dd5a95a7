// What the division confirm window decides from a division's run: the coming game's kind and
// banner, double try and the AP a start needs, the start panel, and the win-point graph.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "league/select/windows/division/DivisionConfirmRules.h"

namespace selecttest {
namespace {

using League2Select::NEXT_GAME_TYPE;
using League2Select::StartPanel;
using League2Select::WinPointGraph;
using RESULT = League2DivisionPlayDataI::RESULT;

// A division of a 5-game run with `played` games played so far.
struct DivisionRun {
  // The three records are shared pointers so that the division can refer to the other two while a
  // test still changes them through this struct.
  std::shared_ptr<League2DataM> league = std::make_shared<League2DataM>();
  std::shared_ptr<League2DivisionDataM> division = std::make_shared<League2DivisionDataM>();
  std::shared_ptr<League2DivisionDataI> record = std::make_shared<League2DivisionDataI>();

  explicit DivisionRun(int played, int league_id = 12) {
    league->_league_id = league_id;
    division->_league_id = league_id;
    division->_division_id = 3;
    division->_max_games = 5;
    division->_use_act = 4;
    // The rules are given the division alone, so they reach the league and the run through these
    // two links.
    division->SetLeagueDataM(league);
    division->SetDivisionDataI(record);
    for (int i = 0; i < played; ++i) Play(RESULT::WIN, 3);
  }
  // Adds one finished game and brings the counter in line with the list. The record's
  // _now_win_point is not changed here; a test that needs it sets it directly.
  void Play(RESULT result, int points) {
    auto play = std::make_shared<League2DivisionPlayDataI>();
    play->_result = result;
    play->_win_point_get = points;
    record->AddDivisionPlayDataIList(play);
    record->_now_division_cnt = record->GetDivisionCnt();
  }
};

TEST(DivisionConfirmRules, GameKindBannerAndDoubleTryAlongTheRun) {
  struct Case {
    int played;
    NEXT_GAME_TYPE type;
    std::string banner;
    bool double_try;
    int need_single, need_double;
  };
  // The run has 5 games and a cost of 4, so a start needs 4, or 8 with double try. After 4 games
  // the next is the last, and both needs fall to 0. The banner name ends in the league id 12 and
  // the division id 3; a normal game has no banner.
  for (const Case& c : {
           Case{0, NEXT_GAME_TYPE::FIRST, "league/banner_first_game/banner_first_game_12_3.png",
                true, 4, 8},
           Case{1, NEXT_GAME_TYPE::NORMAL, "", true, 4, 8},
           Case{3, NEXT_GAME_TYPE::NORMAL, "", true, 4, 8},
           // The last game costs nothing, and double try no longer applies.
           Case{4, NEXT_GAME_TYPE::FINAL, "league/banner_upgrade_game/banner_upgrade_game_12_3.png",
                false, 0, 0},
       }) {
    const DivisionRun run(c.played);
    EXPECT_EQ(League2Select::GetNextGameType(*run.division), c.type) << c.played;
    EXPECT_EQ(League2Select::GetLeagueImgName(*run.division), c.banner) << c.played;
    EXPECT_EQ(League2Select::IsOkTryDouble(*run.division), c.double_try) << c.played;
    EXPECT_EQ(League2Select::GetStartNeed(*run.division, false), c.need_single) << c.played;
    EXPECT_EQ(League2Select::GetStartNeed(*run.division, true), c.need_double) << c.played;
  }
}

TEST(DivisionConfirmRules, FinalBannerDowngradesAtTheDemotionPointAndEventLeaguesUseTheirNumber) {
  // Four of five games are played, so the coming game is the final one and the win points decide
  // its banner.
  DivisionRun run(4);
  run.division->_demote_flg = 1;
  run.division->_demote_point = 6;
  // The demotion point itself still counts as demotion: 6 points against a limit of 6 gives the
  // downgrade banner, and 7 gives the upgrade one.
  run.record->_now_win_point = 6;
  EXPECT_EQ(League2Select::GetLeagueImgName(*run.division),
            "league/banner_downgrade_game/banner_downgrade_game.png");
  run.record->_now_win_point = 7;
  EXPECT_EQ(League2Select::GetLeagueImgName(*run.division),
            "league/banner_upgrade_game/banner_upgrade_game_12_3.png");

  DivisionRun event(0, 2005);
  // With the event flag set, league 2005 appears in the banner name as ev005 in place of its plain
  // id.
  event.league->_event_flg = 1;
  EXPECT_EQ(League2Select::GetLeagueImgName(*event.division),
            "league/banner_first_game/banner_first_game_ev005_3.png");
}

TEST(DivisionConfirmRules, StartPanel) {
  struct Case {
    int now, max, need;
    StartPanel::Case shown;
    bool invalid;
    const char* lack_text;
    const char* play_text;
  };
  // With 2 in hand and 5 needed the lack is 2 - 5 = -3, and since 5 fits in the gauge of 8 the
  // lack panel shows. A need of 10 does not fit, so the start shows but is invalid. With 10 in
  // hand the same need is met, so the gauge size no longer matters and the lack is 0.
  for (const Case& c : {
           Case{2, 8, 5, StartPanel::Case::LACK, false, "-3", "AP 5"},
           // More than a full gauge: the start shows and does not react.
           Case{2, 8, 10, StartPanel::Case::CAN_PLAY, true, "-8", "AP 10"},
           Case{10, 8, 10, StartPanel::Case::CAN_PLAY, false, "0", "AP 10"},
           Case{0, 8, 0, StartPanel::Case::CAN_PLAY, false, "0", "AP 0"},
       }) {
    const StartPanel panel = League2Select::GetStartPanel(c.now, c.max, c.need);
    EXPECT_EQ(panel.shown, c.shown) << c.now << "/" << c.need;
    EXPECT_EQ(panel.start_invalid, c.invalid) << c.now << "/" << c.need;
    EXPECT_EQ(panel.lack_text, c.lack_text);
    EXPECT_EQ(panel.play_text, c.play_text);
  }
}

// Compares with a small tolerance because the positions are worked out in floating point.
void ExpectPoint(const engine::Vec3& p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-5f);
  EXPECT_NEAR(p.y, y, 1e-5f);
  EXPECT_FLOAT_EQ(p.z, 0.0f);
}

TEST(WinPointGraphLayout, PointsScalesAndTotals) {
  struct Case {
    std::vector<std::pair<RESULT, int>> plays;
    std::vector<std::pair<float, float>> points;
    std::vector<int> scales;  // per stage
    int total;
  };
  // A game's point lies at 0.86 times its index, at a height of 0.13 times the running total minus
  // 0.05: a total of 3 gives 0.34. One more point, a step further at the last height, ends the
  // line. Scales hold the running total kept within 0 and 15, so -2 gives 0 marks although its
  // line goes down to -0.31.
  for (const Case& c : {
           Case{{{RESULT::WIN, 3}, {RESULT::WIN, 3}, {RESULT::PK_WIN, 3}},
                {{0, 0.34f}, {0.86f, 0.73f}, {1.72f, 1.12f}, {2.58f, 1.12f}},
                {3, 6, 9, 0, 0},
                9},
           // Above 15 the line and the marks stop at 15; the label does not.
           Case{{{RESULT::WIN, 20}}, {{0, 1.9f}, {0.86f, 1.9f}}, {15, 0, 0, 0, 0}, 20},
           // A game without a result keeps its box empty; the next keeps its own place.
           Case{{{RESULT::WIN, 3}, {RESULT::NONE, 0}, {RESULT::LOSE, 1}},
                {{0, 0.34f}, {1.72f, 0.47f}, {2.58f, 0.47f}},
                {3, 0, 4, 0, 0},
                4},
           Case{{{RESULT::LOSE, -2}}, {{0, -0.31f}, {0.86f, -0.31f}}, {0, 0, 0, 0, 0}, -2},
           Case{{}, {}, {0, 0, 0, 0, 0}, 0},
       }) {
    DivisionRun run(0);
    // Points are given per game, and the graph adds them up itself; the 3 and 1 around the game
    // without a result give 4.
    for (const auto& [result, points] : c.plays) run.Play(result, points);
    const WinPointGraph graph = League2Select::BuildWinPointGraph(*run.division, true);
    EXPECT_EQ(graph.total, c.total);
    // The sizes must agree before the loop reads both lists by the same index.
    ASSERT_EQ(graph.points.size(), c.points.size()) << c.total;
    for (size_t i = 0; i < c.points.size(); ++i) {
      ExpectPoint(graph.points[i], c.points[i].first, c.points[i].second);
    }
    for (size_t i = 0; i < c.scales.size(); ++i) {
      EXPECT_EQ(graph.stages[i].scales, c.scales[i]) << "stage " << i << " total " << c.total;
    }
  }
}

TEST(WinPointGraphLayout, PromotionAndDemotionMarks) {
  struct Case {
    int promote, demote;
    bool view_demote;
    float promote_y, demote_y;
    int demote_shown;
  };
  // Heights start at 0.05 and rise by 0.13 a point. The demotion mark uses its full value, so 4
  // gives 0.57. The promotion mark sits one point lower, so 9 gives 0.05 + 8 * 0.13 = 1.09, and
  // both 0 and 1 give 0.05. With the demotion view off, its mark falls back to 0.05 and its number
  // to 0.
  for (const Case& c : {
           Case{0, 4, true, 0.05f, 0.57f, 4},
           Case{1, 4, false, 0.05f, 0.05f, 0},
           Case{9, 0, true, 1.09f, 0.05f, 0},
       }) {
    // One game is played so that the graph has a line, while the expected marks depend on the two
    // limits and the view flag.
    DivisionRun run(1);
    run.division->_promote_point = c.promote;
    run.division->_demote_point = c.demote;
    const WinPointGraph graph = League2Select::BuildWinPointGraph(*run.division, c.view_demote);
    EXPECT_NEAR(graph.promote_y, c.promote_y, 1e-5f) << c.promote;
    EXPECT_NEAR(graph.demote_y, c.demote_y, 1e-5f) << c.demote;
    EXPECT_EQ(graph.demote_point, c.demote_shown);
  }
}

}  // namespace
}  // namespace selecttest
