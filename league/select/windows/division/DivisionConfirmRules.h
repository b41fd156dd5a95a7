#pragma once

// What the division confirm window decides from the chosen division's records: the kind of
// the coming game, its banner, whether double try applies, the start panel, and the layout of
// the win-point graph.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

class League2DivisionDataM;
class League2DivisionPlayDataI;

namespace League2Select {

enum class NEXT_GAME_TYPE : int32_t { NORMAL = 0, FIRST = 1, FINAL = 2 };

// Score attack is always NORMAL; no game played yet FIRST; the last game FINAL.
NEXT_GAME_TYPE GetNextGameType(const League2DivisionDataM& division);
// The banner's name under the asset server's "cmn/" folder; empty for a NORMAL game.
std::string GetLeagueImgName(const League2DivisionDataM& division);
// Double try applies while games are left after the coming one.
bool IsOkTryDouble(const League2DivisionDataM& division);
// The AP one start costs: 0 on the last game, doubled with double try.
int32_t GetStartNeed(const League2DivisionDataM& division, bool is_double_try);

// The start panel: which case shows, the AP text of its button and whether the start
// button reacts.
struct StartPanel {
  enum class Case { CAN_PLAY, LACK };
  Case shown = Case::CAN_PLAY;
  bool start_invalid = false;
  std::string lack_text;  // now - need
  std::string play_text;  // "AP <need>"
};
StartPanel GetStartPanel(int32_t now, int32_t max, int32_t need);

// The win-point graph of the run so far.
struct WinPointGraph {
  static constexpr int kStages = 5;
  static constexpr int kMaxPoint = 15;  // the highest total drawn
  static constexpr float kStageX = 0.86f;
  static constexpr float kPointY = 0.13f;
  static constexpr float kBaseY = -0.05f;
  static constexpr float kMarkY = 0.05f;

  struct Stage {
    bool played = false;  // a record with a result
    int32_t result = -1;  // League2DivisionPlayDataI::RESULT
    int32_t win_point_get = 0;
    int32_t total = 0;   // the running total after this game
    int32_t scales = 0;  // scale marks shown, 0..15
  };
  std::array<Stage, kStages> stages;
  std::vector<engine::Vec3> points;  // the line's points, with the closing point
  int32_t total = 0;
  float promote_y = 0;
  float demote_y = 0;
  int32_t demote_point = 0;  // shown when above 0
};
WinPointGraph BuildWinPointGraph(const League2DivisionDataM& division, bool view_demote_point);
// The height of a running total on the graph.
float WinPointY(int32_t total);

}  // namespace League2Select
