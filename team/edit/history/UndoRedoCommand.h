// The four kinds of team-edit step the one-step history keeps: an exchange of two places, a
// card put in from the list, a deck copy and an auto edit. Each replays itself through the
// deck editor on whichever deck is selected when it runs.
#pragma once

#include <cstdint>
#include <vector>

#include "data/deck/Deck2.h"
#include "team/edit/deck/TeamEditView.h"
#include "team/edit/history/UndoRedoManager.h"

namespace Team {

class TeamDeckEditor;

namespace UndoRedoCommand {

class SetDeckUndoRedo : public ICommand {
 public:
  SetDeckUndoRedo(TeamDeckEditor& root, int32_t deck_num, bool is_bench, int32_t swap_deck_num,
                  bool swap_is_bench)
      : _root(root),
        _deckNum(deck_num),
        _isBench(is_bench),
        _swapDeckNum(swap_deck_num),
        _swapIsBench(swap_is_bench) {}
  void Do() override;
  void Undo() override;
  void Redo() override;

 private:
  TeamDeckEditor& _root;
  int32_t _deckNum;
  bool _isBench;
  int32_t _swapDeckNum;
  bool _swapIsBench;
};

// Keeps what stood at the place, and where the card stood when it was already in the deck,
// so that Undo gives back exactly the line-up before.
class ListInDeckUndoRedo : public ICommand {
 public:
  ListInDeckUndoRedo(TeamDeckEditor& root, int32_t man_id, int32_t pos_index,
                     POSITION_TYPE select_position_type);
  void Do() override;
  void Undo() override;
  void Redo() override { Do(); }

 private:
  TeamDeckEditor& _root;
  int32_t _charaData;
  int32_t _posIndex;
  POSITION_TYPE _selectPositionType;
  int32_t _undoCharaData;
  // The card's own place before, -1 when it was not in the deck.
  int32_t _fromIndex = -1;
  POSITION_TYPE _fromType = POSITION_TYPE::STAMEN;
};

class DeckCopyUndoRedo : public ICommand {
 public:
  DeckCopyUndoRedo(TeamDeckEditor& root, int32_t dest_deck_id, Deck2::DeckData src_deck,
                   Deck2::DeckData prev_deck)
      : _root(root),
        _destDeckId(dest_deck_id),
        _srcDeck(std::move(src_deck)),
        _prevDeck(std::move(prev_deck)) {}
  void Do() override;
  void Undo() override;
  void Redo() override { Do(); }

 private:
  TeamDeckEditor& _root;
  int32_t _destDeckId;
  Deck2::DeckData _srcDeck;
  Deck2::DeckData _prevDeck;
};

class AutoEdit : public ICommand {
 public:
  AutoEdit(TeamDeckEditor& root, int32_t edit_id, std::vector<int32_t> member_list)
      : _root(root), _editId(edit_id), _memberList(std::move(member_list)) {}
  void Do() override;
  void Undo() override;
  void Redo() override { Do(); }

 private:
  TeamDeckEditor& _root;
  int32_t _editId;
  std::vector<int32_t> _memberList;
};

}  // namespace UndoRedoCommand
}  // namespace Team
