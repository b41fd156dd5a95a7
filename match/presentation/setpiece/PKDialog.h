#pragma once

// The shoot-out dialog "DialogPK2" from its template: the kicker panel "kicker" (face, "name",
// "stamina" text and "bar", position markers "FW" "MF" "DF" "GK"), the result board
// "score_bord" with both team names "team_name_0" and "team_name_1" (the first-kicking side on
// top), the two latest-kick marks "pk_result_x_00" (miss) and "pk_result_o_00" (goal), one mark
// per kick "log_<k>" copied from "pk_result_x_01" or "pk_result_o_01", and the button "skip".
// It is the manager's board: every call is kept by a PKResultBoard and the parts are then set
// from it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "match/presentation/setpiece/PKResultBoard.h"

class ButtonAction;

namespace LeagueGame2 {

class PKDialog : public PKBoard {
 public:
  static constexpr const char* TEMPLATE = "League/DialogPK2";

  // The skip button sets the manager's skip flag, then `goto_next_scene` leaves for the next
  // scene at once. The button stays disabled until the playback shows it.
  PKDialog(PKManager& pk_manager, float game_speed_rate, engine::SceneObject* parent,
           std::function<void()> goto_next_scene);

  // Both team names, the first-kicking side first; the board and kicker panel are hidden.
  void SetTeamNames(const std::string& first, const std::string& second);

  void SetKickerParam(bool active, int32_t index) override;
  void SetResultLog(bool active, bool result, int32_t index) override;
  // The playback shows the button once the kick list is computed, which ends its set-up: the
  // button is enabled with it.
  void SetActiveSkipButton(bool active) override;

  const PKResultBoard& GetBoard() const { return _board; }
  engine::SceneObject* GetRoot() const { return _root; }
  ButtonAction* GetSkipButton() const { return _skip; }

 private:
  void DrawKicker();
  void DrawMarks();
  engine::SceneObject* LogMark(size_t i);

  PKManager& _pk_manager;
  PKResultBoard _board;
  std::function<void()> _goto_next_scene;
  engine::SceneObject* _root = nullptr;
  engine::SceneObject* _kicker = nullptr;
  engine::SceneObject* _score_bord = nullptr;
  ButtonAction* _skip = nullptr;
  std::array<engine::SceneObject*, 2> _now_marks{};
  // Miss, goal.
  std::array<engine::SceneObject*, 2> _log_originals{};
  std::vector<engine::SceneObject*> _log_marks;
};

}  // namespace LeagueGame2
