// What the team-edit operations tell the screen: the board's places and cursors, the detail
// panel, the character list, the point totals, the undo panel and the sounds. Every call
// does nothing by default, so the operations run without a screen (tests, set-up).
#pragma once

#include <cstdint>

namespace Team {

// Kinds of a place of a deck.
enum class POSITION_TYPE : int32_t { STAMEN = 0, BENCH = 1 };

class TeamEditView {
 public:
  virtual ~TeamEditView() = default;
  // The board shows the card (-1: an empty place) at a starter slot or bench place.
  virtual void ShowPlace(int32_t /*index*/, POSITION_TYPE /*kind*/, int32_t /*man_id*/) {}
  // The board's cursor on one place; index -1 clears every cursor.
  virtual void SetSelectCursor(int32_t /*index*/, bool /*is_bench*/) {}
  // The board is laid out again for the selected deck (formation, starters, bench).
  virtual void SetSelectDeckData() {}
  virtual void ShowSelectedCharaDetail() {}
  virtual void HideRightCharaDetail() {}
  virtual void UpdateCharaList() {}
  // Event and team-battle point totals of the selected deck.
  virtual void UpdatePointTotals() {}
  virtual void SetUndoRedoObjActive(bool /*flag*/) {}
  virtual void SetSelectFormationBtnStat() {}
  // The deck-copy panel, when shown, is filled again for the selected deck.
  virtual void RefreshDeckCopyList() {}
  // Position-change mode ends (a deck change).
  virtual void EndPositionChgMode() {}
  virtual void PlaySe(const char* /*se_name*/) {}
};

}  // namespace Team
