#pragma once

// The user's action combo as the events see it: it ends when the ball changes sides and at a
// kick-off. The scene's action-point counter implements it; a match without one (no window, no
// action points) counts no combos, and nothing here draws.

#include <cstdint>

namespace LeagueGame2 {

class Chara;

class EventActionCombo {
 public:
  virtual ~EventActionCombo() = default;

  // Ends the combo; forced hides it at once, otherwise it plays its closing animation.
  virtual void ResetActionComboCnt(bool forced) = 0;
  // The side of the player, else of the ball holder (-1 for a loose ball): when it is not the
  // combo's side the combo ends, and the combo's side becomes it.
  virtual void UpdateActionComboResetCheck(const Chara* chara) = 0;
  // The combo's side (0 the user's, 1 the opponent's) without ending anything.
  virtual void SetActionComboTeamId_force(int32_t team_id) = 0;
};

}  // namespace LeagueGame2
