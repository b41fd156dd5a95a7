// The four kinds of team-edit step of the one-step history.
#include "team/edit/history/UndoRedoCommand.h"

#include "team/edit/deck/TeamDeckEditor.h"

namespace Team::UndoRedoCommand {

// Turns each recorded step into calls on the deck editor, which does the actual changes. A command
// holds only a reference to the editor plus the places, card ids or deck copies it needs, so the
// editor must outlive it. The list-in command reads the deck in its constructor and therefore has
// to be built before its change runs.
void SetDeckUndoRedo::Do() {
  _root.ExeSwapDeckChara(_deckNum, _isBench, _swapDeckNum, _swapIsBench);
}

void SetDeckUndoRedo::Undo() {
  _root.ClearCursor();
  // The exchange is its own inverse: Do with (3, false, 1, true) is undone by (1, true, 3, false).
  _root.ExeSwapDeckChara(_swapDeckNum, _swapIsBench, _deckNum, _isBench);
}

void SetDeckUndoRedo::Redo() {
  _root.ClearCursor();
  Do();
}

ListInDeckUndoRedo::ListInDeckUndoRedo(TeamDeckEditor& root, int32_t man_id, int32_t pos_index,
                                       POSITION_TYPE select_position_type)
    : _root(root),
      _charaData(man_id),
      _posIndex(pos_index),
      _selectPositionType(select_position_type),
      _undoCharaData(root.GetPlace(pos_index, select_position_type)) {
  const int32_t in_deck = root.CheckInDeckMember(man_id);
  // A negative answer leaves _fromIndex at -1, which Undo reads as a card from outside the deck.
  if (in_deck >= 0) {
    _fromIndex = root.GetDeckNumFromManID(man_id);
    _fromType = in_deck == 1 ? POSITION_TYPE::BENCH : POSITION_TYPE::STAMEN;
  }
}

void ListInDeckUndoRedo::Do() {
  _root.ExeChangeDeckChara(_charaData, -1, _posIndex, _selectPositionType);
  _root.ShowSelectedCharaDetail();
}

void ListInDeckUndoRedo::Undo() {
  // A former occupant decides first; _fromIndex counts only when the place was empty.
  if (_undoCharaData != -1) {
    _root.ExeChangeDeckChara(_undoCharaData, -1, _posIndex, _selectPositionType);
  } else if (_fromIndex != -1) {
    // The card had moved into the empty place: it goes back to its own.
    _root.ExeSwapDeckChara(_posIndex, _selectPositionType == POSITION_TYPE::BENCH, _fromIndex,
                           _fromType == POSITION_TYPE::BENCH);
  } else {
    // Empty place, card from outside: nothing to put back.
    _root.ExeClearDeckPlace(_posIndex, _selectPositionType);
  }
  _root.ShowSelectedCharaDetail();
}

void DeckCopyUndoRedo::Do() {
  _root.ExeCopyDeckMain(_destDeckId, _srcDeck);
}

void DeckCopyUndoRedo::Undo() {
  _root.ExeCopyDeckMain(_destDeckId, _prevDeck);
}

void AutoEdit::Do() {
  _root.ExeAutoDeck(_editId);
}

void AutoEdit::Undo() {
  _root.ExeUndoAutoDeck(_memberList);
}

}  // namespace Team::UndoRedoCommand
