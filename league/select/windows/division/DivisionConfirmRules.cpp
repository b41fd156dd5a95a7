/*
 * Works out from one division's row and its play record what the confirm window shows and charges,
 * without touching a scene object. The count of games played drives the game kind, the banner and
 * double try, and a division without a record counts as zero played. The graph builder walks the
 * recorded games once, carrying a running total that sets each played stage's marks and the height
 * of its point.
 */
#include "league/select/windows/division/DivisionConfirmRules.h"

#include <algorithm>
#include <cstdio>

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"

namespace League2Select {
namespace {

int32_t GamesPlayed(const League2DivisionDataM& division) {
  const auto record = division.GetDivisionDataI();
  return record ? record->GetDivisionCnt() : 0;
}

bool IsScoreAttack(const League2DivisionDataM& division) {
  const auto league = division.GetLeagueDataM();
  return league && league->IsEvent_ScoreAttack();
}

std::string LeaguePart(const League2DivisionDataM& division) {
  const auto league = division.GetLeagueDataM();
  if (league && league->_event_flg == 1) {
    // The remainder keeps the last three digits, so league 12045 gives "ev045", which also fits
    // the buffer.
    char buf[16];
    std::snprintf(buf, sizeof buf, "ev%03d", division._league_id % 1000);
    return buf;
  }
  return std::to_string(division._league_id);
}

}  // namespace

NEXT_GAME_TYPE GetNextGameType(const League2DivisionDataM& division) {
  if (IsScoreAttack(division)) return NEXT_GAME_TYPE::NORMAL;
  const int32_t played = GamesPlayed(division);
  // Tested before FINAL, so a division of a single game reports FIRST although its first game is
  // also its last.
  if (played == 0) return NEXT_GAME_TYPE::FIRST;
  if (played == division._max_games - 1) return NEXT_GAME_TYPE::FINAL;
  return NEXT_GAME_TYPE::NORMAL;
}

std::string GetLeagueImgName(const League2DivisionDataM& division) {
  const int32_t played = GamesPlayed(division);
  const std::string tail =
      LeaguePart(division) + "_" + std::to_string(division._division_id) + ".png";
  if (played == 0) return "league/banner_first_game/banner_first_game_" + tail;
  if (played == division._max_games - 1) {
    const auto record = division.GetDivisionDataI();
    // A total at or below the demote point takes the downgrade banner: with a demote point of 4, 4
    // points give it and 5 give the upgrade one.
    if (division._demote_flg == 1 && record && record->_now_win_point <= division._demote_point) {
      return "league/banner_downgrade_game/banner_downgrade_game.png";
    }
    return "league/banner_upgrade_game/banner_upgrade_game_" + tail;
  }
  return "";
}

bool IsOkTryDouble(const League2DivisionDataM& division) {
  return GamesPlayed(division) < division.GetGameNum();
}

int32_t GetStartNeed(const League2DivisionDataM& division, bool is_double_try) {
  // A _use_act of 3 costs 3, or 6 with double try; the last game stays at 0 because doubling 0
  // changes nothing.
  const int32_t need = division.IsLastGame() ? 0 : division._use_act;
  return is_double_try && IsOkTryDouble(division) ? need * 2 : need;
}

StartPanel GetStartPanel(int32_t now, int32_t max, int32_t need) {
  StartPanel panel;
  panel.lack_text = std::to_string(now - need);
  panel.play_text = need < 1 ? "AP 0" : "AP " + std::to_string(need);
  // With now 4 and max 10, a need of 12 sets start_invalid but keeps CAN_PLAY, 6 shows LACK, and 3
  // leaves the defaults.
  if (need > max && now < need) {
    // More than a full gauge: the start shows but never reacts.
    panel.start_invalid = true;
  } else if (now < need) {
    panel.shown = StartPanel::Case::LACK;
  }
  return panel;
}

float WinPointY(int32_t total) {
  // Totals above 15 are drawn at the height of 15, which is -0.05 + 15 * 0.13 = 1.9.
  return WinPointGraph::kBaseY +
         static_cast<float>(std::min(total, WinPointGraph::kMaxPoint)) * WinPointGraph::kPointY;
}

WinPointGraph BuildWinPointGraph(const League2DivisionDataM& division, bool view_demote_point) {
  WinPointGraph graph;
  const auto record = division.GetDivisionDataI();
  static const std::vector<std::shared_ptr<League2DivisionPlayDataI>> kNone;
  const auto& plays = record ? record->GetDivisionPlayDataIList() : kNone;
  for (int i = 0; i < WinPointGraph::kStages; ++i) {
    auto& stage = graph.stages[static_cast<size_t>(i)];
    if (i >= static_cast<int>(plays.size())) continue;
    const auto& play = plays[static_cast<size_t>(i)];
    // A game without a result adds no point, but later games keep their own column because x comes
    // from i.
    if (!play || play->IsNoneResult()) continue;
    graph.total += play->_win_point_get;
    stage.played = true;
    stage.result = static_cast<int32_t>(play->_result);
    stage.win_point_get = play->_win_point_get;
    stage.total = graph.total;
    stage.scales = std::clamp(graph.total, 0, WinPointGraph::kMaxPoint);
    graph.points.push_back(
        engine::Vec3{static_cast<float>(i) * WinPointGraph::kStageX, WinPointY(graph.total), 0});
  }
  // The closing point repeats the last height one stage to the right, so the line ends flat.
  // Without a played game there is no last point to read and the list stays empty.
  if (!graph.points.empty()) {
    const engine::Vec3 last = graph.points.back();
    graph.points.push_back(engine::Vec3{last.x + WinPointGraph::kStageX, last.y, last.z});
  }
  // The mark lies one point below the promote point: 10 gives 9 * 0.13 + 0.05 = 1.22. A promote
  // point of 0 is held at 0.
  graph.promote_y =
      static_cast<float>(std::max(division._promote_point - 1, 0)) * WinPointGraph::kPointY +
      WinPointGraph::kMarkY;
  graph.demote_point = view_demote_point ? division._demote_point : 0;
  graph.demote_y =
      static_cast<float>(graph.demote_point) * WinPointGraph::kPointY + WinPointGraph::kMarkY;
  return graph;
}

}  // namespace League2Select
