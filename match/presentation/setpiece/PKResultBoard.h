#pragma once

// What the shoot-out dialog shows of the kicks: the kicker panel (face, name, stamina text and
// bar, one lit position marker) and the result board with one mark per kick and the two
// latest-kick marks. It keeps the state its display parts are set from; the dialog's layout
// values are its defaults.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "match/sim/pk/PKManager.h"

namespace LeagueGame2 {

class PKResultBoard : public PKBoard {
 public:
  struct Mark {
    bool is_active = false;
    engine::Vec3 pos;
    // Started once more as animation 0, once, at the game speed rate.
    int32_t play_cnt = 0;
  };
  struct KickerPanel {
    bool is_active = false;
    const Chara* kicker = nullptr;
    std::string name;
    // "57/80"
    std::string stamina_text;
    int32_t stamina = 0;
    int32_t stamina_max = 0;
    // Indexed by the card position: FW 0, MF 1, DF 2, GK 3.
    std::array<bool, 4> position_active{};
  };

  PKResultBoard(const PKManager& pk_manager, float game_speed_rate)
      : _pk_manager(pk_manager), _game_speed_rate(game_speed_rate) {}

  void SetKickerParam(bool active, int32_t index) override;
  void SetResultLog(bool active, bool result, int32_t index) override;
  void SetActiveSkipButton(bool active) override { _is_skip_active = active; }

  // The marks, one per kick of the kick list (made on first use).
  const std::vector<Mark>& GetLogMarks() const { return _log; }
  // The latest-kick marks: 0 a miss, 1 a goal.
  const std::array<Mark, 2>& GetNowMarks() const { return _now; }
  const KickerPanel& GetKickerPanel() const { return _kicker; }
  bool IsBoardActive() const { return _is_board_active; }
  engine::Vec2 GetBoardPos() const { return _board_pos; }
  // The board's colour alpha: 0 when shown, its own animation fades it in.
  float GetBoardAlpha() const { return _board_alpha; }
  float GetBoardSpeed() const { return _board_speed; }
  bool IsSkipActive() const { return _is_skip_active; }
  // The mark position of a kick pair and side.
  engine::Vec3 GetScorePos(int32_t index, int32_t turn) const;

  engine::Vec3 _score_base_pos{-0.65f, 1.45f, -5.0f};
  engine::Vec2 _score_interval{1.15f, -1.05f};
  std::array<engine::Vec2, 2> _score_offset{{{0.0f, 0.0f}, {0.0f, -2.5f}}};

 private:
  static void Show(Mark& mark, engine::Vec3 pos);

  const PKManager& _pk_manager;
  float _game_speed_rate;
  std::vector<Mark> _log;
  std::array<Mark, 2> _now{};
  KickerPanel _kicker;
  bool _is_board_active = false;
  engine::Vec2 _board_pos;
  float _board_alpha = 1.0f;
  float _board_speed = 1.0f;
  bool _is_skip_active = false;
};

}  // namespace LeagueGame2
