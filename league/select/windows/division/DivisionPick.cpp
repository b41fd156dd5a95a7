/*
 * Moves the league's pre-playing mark to the picked division, then hands that division to the
 * confirm window and opens it.
 */
#include "league/select/windows/division/DivisionPick.h"

#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "engine/io/Log.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"

namespace League2Select {

void OpenDivisionConfirm(Main_League2Select& root,
                         const std::shared_ptr<League2DivisionDataM>& division) {
  if (!division) return;
  auto* next = root.GetSubWndClass<SubWnd_DivisionConfirm>();
  if (!next) {
    engine::LogWarning("League2Select: no division confirm window in the layout");
    return;
  }
  // The old mark is cleared before the new one is set. If both are the same record, the reverse
  // order would leave the picked division unmarked.
  if (const auto playing = root.GetFindPlayDivisionDataI(division->_league_id)) {
    playing->SetPrePlaying(false);
  }
  if (const auto record = division->GetDivisionDataI()) record->SetPrePlaying(true);
  next->InitWnd(division);
  root.SetMoveWnd(next);
}

}  // namespace League2Select
