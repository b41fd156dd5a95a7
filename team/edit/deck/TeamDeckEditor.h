// The team edit's working copies of the decks and the operations that change them: the
// selected deck and place, putting a card into a place, exchanging two places, formations,
// deck copy, auto edit, release from a club job or the expedition, and the undo history.
// Nothing here reaches the game manager's decks: the save at the end of the scene does.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/deck/Deck2.h"
#include "team/edit/auto/AutoDeck.h"
#include "team/edit/deck/TeamEditCards.h"
#include "team/edit/deck/TeamEditView.h"
#include "team/edit/history/UndoRedoManager.h"

namespace Team {

// Modes of the right-hand side of the screen.
enum class Mode : int32_t { AUTO_DECK = 0, TEAMEDIT = 1, DECK_COPY = 2, FORMATION = 3 };
// Jobs a card can be released from.
enum class OTHER_MEMBER : int32_t { MANAGE = 1, EXPEDITION = 2 };

class TeamDeckEditor {
 public:
  // Card id to the job it was released from, in the order of release.
  using RemovedMembers = tsl::ordered_map<int32_t, int32_t>;

  TeamDeckEditor(std::shared_ptr<TeamEditCards> cards, TeamEditView* view = nullptr);
  TeamDeckEditor(const TeamDeckEditor&) = delete;
  TeamDeckEditor& operator=(const TeamDeckEditor&) = delete;

  // The working copies and the start copies, one each per deck id 1..MAX_DECK_NUM that
  // `decks` holds; deck 1 selected.
  void GetData(const Deck2::DeckTable& decks);
  void SetView(TeamEditView* view) { _view = view ? view : &_no_view; }

  // --- selection ---
  // Index -1 clears the selection.
  void SetSelectPositionIndex(int32_t index, POSITION_TYPE kind);
  void ClearCursor();
  int32_t GetSelectMemberNum() const { return _selectPositionIndex; }
  POSITION_TYPE GetSelectPositionType() const { return _selectPositionType; }
  bool GetSelectIsBench() const { return _selectPositionType == POSITION_TYPE::BENCH; }
  // The detail panel of the selected place, hidden without a selection.
  void ShowSelectedCharaDetail();
  int32_t GetUpdateAffiliationIndex() const { return _update_affiliation_index; }
  // The card id at the selected place, -1 without a selection or for an empty place.
  int32_t GetSelectedCharaManId() const;
  // The card id at a place of the selected deck, -1 when empty or out of range.
  int32_t GetPlace(int32_t index, POSITION_TYPE kind) const;
  // The card's starter slot in the selected deck, else its bench place, else -1.
  int32_t GetDeckNumFromManID(int32_t man_id) const;
  // 0 a starter of the selected deck, 1 on its bench, -1 neither.
  int32_t CheckInDeckMember(int32_t man_id) const;
  // Position index (0..9) of the starter slot the card holds, -1 when it is no starter.
  int32_t GetFormationPositionInSelectDeck(int32_t man_id) const;
  void SetAffiliationPositionIndex(int32_t deck_id, int32_t man_id, int32_t position_index);
  int32_t GetAffiliationPositionIndex(int32_t man_id) const;

  // --- line-up (each user action records one undo step) ---
  // The character list's choice for the selected place.
  void ChangeDeckChara(int32_t man_id);
  // Puts the card into a place of the selected deck (index -1: the selected place). A card
  // standing elsewhere in the deck changes places with what stands there (also an empty
  // place: it moves). The target deck id is not used.
  void ExeChangeDeckChara(int32_t man_id, int32_t target_deck_id, int32_t index,
                          POSITION_TYPE kind);
  // The units' exchange of two places; nothing when a place is -1, both are the same or
  // the first is empty.
  void SwapDeckChara(int32_t a, bool bench_a, int32_t b, bool bench_b);
  // Exchanges the cards of two places; an empty second place receives the card and the
  // first becomes empty.
  void ExeSwapDeckChara(int32_t a, bool bench_a, int32_t b, bool bench_b);
  // Empties a place (the card leaves the deck).
  void ExeClearDeckPlace(int32_t index, POSITION_TYPE kind);

  // --- decks and formations ---
  int32_t GetNowDeckNum() const { return _deckId; }
  // Told by the deck switcher after the selected deck changed.
  void OnChagneDeckNumber(int32_t deck_id);
  int32_t GetFormationId() const;
  GameLib::FormationMasterData::Node GetFormationDataFromUserDeckDataList(int32_t deck_id) const;
  // The formation list's choice: every starter keeps its slot and plays the new position.
  void UpdateFormationList(int32_t formation_id);
  void SetFormationID(int32_t formation_id);
  // Copies deck source_index + 1 onto the selected deck (one undo step).
  void ExeCopyDeck(int32_t source_index);
  void ExeCopyDeckMain(int32_t dest_deck_id, const Deck2::DeckData& deck);

  // --- auto edit ---
  // Edit ids 1..8; any other id does nothing (logged).
  void AutoDeck(int32_t edit_id);
  void ExeAutoDeck(int32_t edit_id);
  // Puts the kept starters back into their slots.
  void ExeUndoAutoDeck(const std::vector<int32_t>& member_list);
  void RecommendDeckPrepareProcess();
  const AutoDeck::Rankings& GetRecommendDataList() const { return _recommendDataList; }

  // --- release from a job (not in the history; sent with the save) ---
  void ExeRemoveOtherMember(int32_t man_id);
  const RemovedMembers& GetRemoveOtherMember() const { return _removeOtherMember; }

  // --- state ---
  Mode GetEditMode() const { return _edit_mode; }
  void SetEditMode(Mode mode) { _edit_mode = mode; }
  UndoRedoManager& GetUndoRedoMgr() { return _undoRedoMgr; }
  const Deck2::DeckTable& GetUserDeckDataList() const { return _userDeckDataList; }
  const Deck2::DeckTable& GetPrevDeckDataList() const { return _prevDeckDataList; }
  // The working copy of the selected deck; null when the deck is not held.
  const Deck2::DeckData* GetSelectDeck() const;
  TeamEditCards& Cards() { return *_cards; }

 private:
  Deck2::DeckData* SelectDeck();
  // The list of a place's kind in the deck; null when absent.
  static std::vector<int32_t>* ListOf(Deck2::DeckData& deck, POSITION_TYPE kind);
  static const std::vector<int32_t>* ListOf(const Deck2::DeckData& deck, POSITION_TYPE kind);
  static bool InRange(const std::vector<int32_t>* list, int32_t index);
  // Position index of a starter slot in a deck's formation, -1 when unknown.
  int32_t SlotPosition(int32_t deck_id, int32_t slot) const;
  void AfterLineupChange();

  std::shared_ptr<TeamEditCards> _cards;
  TeamEditView _no_view;
  TeamEditView* _view = &_no_view;
  Mode _edit_mode = Mode::AUTO_DECK;
  int32_t _deckId = 1;
  int32_t _selectPositionIndex = -1;
  POSITION_TYPE _selectPositionType = POSITION_TYPE::STAMEN;
  int32_t _update_affiliation_index = -1;
  std::map<int32_t, std::map<int32_t, int32_t>> _charaAffiliationIndexList;
  Deck2::DeckTable _userDeckDataList;
  Deck2::DeckTable _prevDeckDataList;
  RemovedMembers _removeOtherMember;
  AutoDeck::Rankings _recommendDataList;
  UndoRedoManager _undoRedoMgr;
};

}  // namespace Team
