// The shoot-out's kicker panel and result board.

#include "match/presentation/setpiece/PKResultBoard.h"

#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {

// Works out what the shoot-out's display shows and keeps it as values for a drawing class to read.
// SetKickerParam fills the kicker panel from one entry of the manager's kick list, and
// SetResultLog places the marks of the kicks before a given index. A mark's place is the base
// position plus the kick's index and turn, each times its interval.
engine::Vec3 PKResultBoard::GetScorePos(int32_t index, int32_t turn) const {
  return {_score_base_pos.x + static_cast<float>(index) * _score_interval.x,
          _score_base_pos.y + static_cast<float>(turn) * _score_interval.y, _score_base_pos.z};
}

void PKResultBoard::Show(Mark& mark, engine::Vec3 pos) {
  mark.is_active = true;
  mark.pos = pos;
  ++mark.play_cnt;
}

void PKResultBoard::SetKickerParam(bool active, int32_t index) {
  const std::vector<PKManager::ResultData>& kicks = _pk_manager.GetResultData();
  const bool is_known = index >= 0 && static_cast<size_t>(index) < kicks.size();
  // Cleared before the checks, so each early return leaves an inactive, empty panel.
  _kicker = {};
  if (!active && index == -1) return;
  // A kick the list does not hold shows nobody.
  if (!is_known || !kicks[static_cast<size_t>(index)]._kicker) return;
  const Chara& kicker = *kicks[static_cast<size_t>(index)]._kicker;
  _kicker.is_active = true;
  _kicker.kicker = &kicker;
  _kicker.name = kicker.GetName();
  _kicker.stamina = kicker.GetStamina();
  _kicker.stamina_max = kicker.GetStaminaMax();
  _kicker.stamina_text =
      std::to_string(_kicker.stamina) + "/" + std::to_string(_kicker.stamina_max);
  if (const FormationData* slot = kicker.GetFormationData()) {
    const int32_t position = slot->ToStdCharaPosition();
    // A position outside the markers lights none of them.
    if (position >= 0 && static_cast<size_t>(position) < _kicker.position_active.size()) {
      _kicker.position_active[static_cast<size_t>(position)] = true;
    }
  }
}

void PKResultBoard::SetResultLog(bool active, bool result, int32_t index) {
  const std::vector<PKManager::ResultData>& kicks = _pk_manager.GetResultData();
  // Marks that already exist keep their play count; only new kicks get fresh entries.
  _log.resize(kicks.size());
  _is_board_active = active;
  _board_alpha = 0.0f;
  _board_pos = _score_offset[result ? 1 : 0];
  _board_speed = _game_speed_rate;
  for (Mark& mark : _now) mark.is_active = false;
  for (size_t i = 0; i < _log.size(); ++i) {
    const int32_t k = static_cast<int32_t>(i);
    if (active && k >= index) continue;
    if (!active) {
      _log[i].is_active = false;
      continue;
    }
    const PKManager::ResultData& kick = kicks[i];
    engine::Vec3 pos = GetScorePos(kick._index, kick._turn);
    // The board was moved by this same offset above, so the marks follow it.
    if (result) {
      pos.x += _score_offset[1].x;
      pos.y += _score_offset[1].y;
    }
    // With index 3, kicks 0 and 1 show their own marks and kick 2 the miss or goal mark of the
    // latest kick. With index 4, kick 2 moves to its own mark and kick 3 takes the latest one.
    Show(k == index - 1 ? _now[kick._is_goal ? 1 : 0] : _log[i], pos);
  }
}

}  // namespace LeagueGame2
