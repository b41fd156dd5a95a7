// The team edit's working copies of the decks and the operations that change them.
#include "team/edit/deck/TeamDeckEditor.h"

#include <algorithm>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "team/edit/auto/TeamRecommendAlgorithm.h"
#include "team/edit/history/UndoRedoCommand.h"

namespace Team {

namespace {

// Holds editable clones of the decks and applies the line-up operations to the selected one.
// GetData has to fill the clones first, as every operation looks its deck up by id.
// ChangeDeckChara, SwapDeckChara, ExeCopyDeck and AutoDeck check the request and hand a command to
// the undo history; ExeChangeDeckChara, ExeSwapDeckChara, ExeCopyDeckMain and ExeAutoDeck change
// the lists and then tell the view. An empty place holds -1, and a separate table keeps a position
// index per deck and card, which has to follow the cards when they move.
constexpr const char* kSeChange = "se_0009";
constexpr int32_t kEditIdMax = 8;

// Negative ids are refused because -1 marks an empty place and would match the first one: in {5,
// -1, 7}, id 7 gives 2, but -1 gives -1 and not 1.
int32_t IndexOf(const std::optional<std::vector<int32_t>>& list, int32_t man_id) {
  if (!list || man_id < 0) return -1;
  const auto it = std::find(list->begin(), list->end(), man_id);
  return it == list->end() ? -1 : static_cast<int32_t>(it - list->begin());
}

POSITION_TYPE KindOf(bool is_bench) {
  return is_bench ? POSITION_TYPE::BENCH : POSITION_TYPE::STAMEN;
}

}  // namespace

TeamDeckEditor::TeamDeckEditor(std::shared_ptr<TeamEditCards> cards, TeamEditView* view)
    : _cards(std::move(cards)) {
  // Goes through SetView, which replaces null by the editor's own _no_view, so the methods use
  // _view without a check.
  SetView(view);
}

// Takes two separate clones of each deck: edits go to the first, and the second keeps the state at
// the start for comparison. Ids missing from the table are skipped, so a lookup can fail later.
void TeamDeckEditor::GetData(const Deck2::DeckTable& decks) {
  _userDeckDataList.clear();
  _prevDeckDataList.clear();
  for (int32_t id = 1; id <= Deck2::MAX_DECK_NUM(); ++id) {
    const auto it = decks.find(id);
    if (it == decks.end()) continue;
    _userDeckDataList.emplace(id, it->second.Clone());
    _prevDeckDataList.emplace(id, it->second.Clone());
  }
  _deckId = 1;
}

const Deck2::DeckData* TeamDeckEditor::GetSelectDeck() const {
  const auto it = _userDeckDataList.find(_deckId);
  return it == _userDeckDataList.end() ? nullptr : &it->second;
}

// The lookup for changes: unlike GetSelectDeck it logs a missing deck. Callers must still handle
// null.
Deck2::DeckData* TeamDeckEditor::SelectDeck() {
  const auto it = _userDeckDataList.find(_deckId);
  if (it == _userDeckDataList.end()) {
    engine::LogError("TeamDeckEditor: deck " + std::to_string(_deckId) + " is not held");
    return nullptr;
  }
  return &it->second;
}

// The pointer leads into the deck itself, so writes through it change the working copy; it must
// not be kept once the deck is replaced.
std::vector<int32_t>* TeamDeckEditor::ListOf(Deck2::DeckData& deck, POSITION_TYPE kind) {
  auto& list = kind == POSITION_TYPE::BENCH ? deck._bench_list : deck._member_list;
  return list ? &*list : nullptr;
}

const std::vector<int32_t>* TeamDeckEditor::ListOf(const Deck2::DeckData& deck,
                                                   POSITION_TYPE kind) {
  const auto& list = kind == POSITION_TYPE::BENCH ? deck._bench_list : deck._member_list;
  return list ? &*list : nullptr;
}

// Accepts a null list, so an absent list and a bad index are refused by the same test.
bool TeamDeckEditor::InRange(const std::vector<int32_t>* list, int32_t index) {
  return list && index >= 0 && static_cast<size_t>(index) < list->size();
}

int32_t TeamDeckEditor::SlotPosition(int32_t deck_id, int32_t slot) const {
  // Reads the formation the deck has now. The slot is checked before it indexes the array, and a
  // slot without a position row gives -1.
  const auto formation = GetFormationDataFromUserDeckDataList(deck_id);
  if (!formation || slot < 0 || slot >= GameLib::FormationMasterData::FORMATION_MEMBER_NUM ||
      !formation->_postion_id_ary[static_cast<size_t>(slot)]) {
    return -1;
  }
  return static_cast<int32_t>(formation->GetFormationPosition(slot));
}

void TeamDeckEditor::AfterLineupChange() {
  _view->UpdateCharaList();
  _view->UpdatePointTotals();
}

// --- selection ---

void TeamDeckEditor::SetSelectPositionIndex(int32_t index, POSITION_TYPE kind) {
  if (index == -1) {
    ClearCursor();
    return;
  }
  const Deck2::DeckData* deck = GetSelectDeck();
  // Only the range is tested, so an empty place can be selected. A refused index leaves the former
  // selection as it was.
  if (!deck || !InRange(ListOf(*deck, kind), index)) {
    engine::LogError("TeamDeckEditor: no place " + std::to_string(index) + " of kind " +
                     std::to_string(static_cast<int32_t>(kind)) + " in deck " +
                     std::to_string(_deckId));
    return;
  }
  _selectPositionIndex = index;
  _selectPositionType = kind;
  // Only starter slots have a position in the formation; a bench place gives -1.
  _update_affiliation_index = kind == POSITION_TYPE::STAMEN ? SlotPosition(_deckId, index) : -1;
  _view->SetSelectCursor(index, kind == POSITION_TYPE::BENCH);
}

void TeamDeckEditor::ClearCursor() {
  _selectPositionIndex = -1;
  _selectPositionType = POSITION_TYPE::STAMEN;
  _update_affiliation_index = -1;
  _view->SetSelectCursor(-1, false);
}

void TeamDeckEditor::ShowSelectedCharaDetail() {
  if (_selectPositionIndex != -1)
    _view->ShowSelectedCharaDetail();
  else
    _view->HideRightCharaDetail();
}

int32_t TeamDeckEditor::GetSelectedCharaManId() const {
  return _selectPositionIndex == -1 ? -1 : GetPlace(_selectPositionIndex, _selectPositionType);
}

int32_t TeamDeckEditor::GetPlace(int32_t index, POSITION_TYPE kind) const {
  const Deck2::DeckData* deck = GetSelectDeck();
  const std::vector<int32_t>* list = deck ? ListOf(*deck, kind) : nullptr;
  return InRange(list, index) ? (*list)[static_cast<size_t>(index)] : -1;
}

// The result does not tell which list it belongs to: 2 can be starter slot 2 or bench place 2.
// Pair it with CheckInDeckMember when that matters.
int32_t TeamDeckEditor::GetDeckNumFromManID(int32_t man_id) const {
  const Deck2::DeckData* deck = GetSelectDeck();
  if (!deck) return -1;
  const int32_t slot = IndexOf(deck->_member_list, man_id);
  return slot != -1 ? slot : IndexOf(deck->_bench_list, man_id);
}

int32_t TeamDeckEditor::CheckInDeckMember(int32_t man_id) const {
  const Deck2::DeckData* deck = GetSelectDeck();
  if (!deck) return -1;
  if (IndexOf(deck->_member_list, man_id) != -1) return 0;
  return IndexOf(deck->_bench_list, man_id) != -1 ? 1 : -1;
}

int32_t TeamDeckEditor::GetFormationPositionInSelectDeck(int32_t man_id) const {
  const Deck2::DeckData* deck = GetSelectDeck();
  const int32_t slot = deck ? IndexOf(deck->_member_list, man_id) : -1;
  return slot == -1 ? -1 : SlotPosition(_deckId, slot);
}

void TeamDeckEditor::SetAffiliationPositionIndex(int32_t deck_id, int32_t man_id,
                                                 int32_t position_index) {
  // Creates the entry or overwrites it. Entries are not removed when a card leaves the deck, so an
  // entry does not prove that the card is in it.
  _charaAffiliationIndexList[deck_id][man_id] = position_index;
}

int32_t TeamDeckEditor::GetAffiliationPositionIndex(int32_t man_id) const {
  // Uses find rather than the index operator, so asking about an unknown card adds nothing to the
  // table.
  const auto deck = _charaAffiliationIndexList.find(_deckId);
  if (deck == _charaAffiliationIndexList.end()) return -1;
  const auto it = deck->second.find(man_id);
  return it == deck->second.end() ? -1 : it->second;
}

// --- line-up ---

void TeamDeckEditor::ChangeDeckChara(int32_t man_id) {
  // Checked before the command is made, so that a choice without a card or a selected place leaves
  // no step in the history.
  if (man_id < 0 || _selectPositionIndex == -1 || !GetSelectDeck()) return;
  _view->SetUndoRedoObjActive(true);
  _undoRedoMgr.Do(std::make_unique<UndoRedoCommand::ListInDeckUndoRedo>(
      *this, man_id, _selectPositionIndex, _selectPositionType));
}

void TeamDeckEditor::ExeChangeDeckChara(int32_t man_id, int32_t /*target_deck_id*/, int32_t index,
                                        POSITION_TYPE kind) {
  // Only the index is filled in from the selection; the kind is used as passed and has to match
  // it.
  if (index == -1) index = _selectPositionIndex;
  if (man_id < 0 || index < 0) return;
  Deck2::DeckData* deck = SelectDeck();
  if (!deck) return;
  std::vector<int32_t>* list = ListOf(*deck, kind);
  if (!InRange(list, index)) {
    engine::LogError("TeamDeckEditor: no place " + std::to_string(index) + " to put card " +
                     std::to_string(man_id) + " into");
    return;
  }
  const int32_t from = GetDeckNumFromManID(man_id);
  // The card is new to the deck: it overwrites the place, and whatever stood there drops out.
  if (from == -1) {
    int32_t& place = (*list)[static_cast<size_t>(index)];
    if (kind == POSITION_TYPE::STAMEN) {
      // Read before the place is overwritten. The new starter takes over the position entry of the
      // card it replaces: if card 7 has entry 3 and card 12 replaces it, card 12 gets 3. With an
      // empty place or no entry, the slot's own position is used.
      const int32_t inherited = place != -1 ? GetAffiliationPositionIndex(place) : -1;
      SetAffiliationPositionIndex(_deckId, man_id,
                                  inherited != -1 ? inherited : SlotPosition(_deckId, index));
    }
    place = man_id;
    _view->ShowPlace(index, kind, man_id);
    AfterLineupChange();
    return;
  }
  const bool from_bench = CheckInDeckMember(man_id) == 1;
  // Index and kind must both match for the card to be there already; bench place 2 and starter
  // slot 2 are different places.
  if (from == index && KindOf(from_bench) == kind) return;
  // The card's own place goes first, so that an empty target place receives it.
  ExeSwapDeckChara(from, from_bench, index, kind == POSITION_TYPE::BENCH);
}

void TeamDeckEditor::SwapDeckChara(int32_t a, bool bench_a, int32_t b, bool bench_b) {
  if (a == -1 || b == -1 || (a == b && bench_a == bench_b)) return;
  // An exchange that starts from an empty place stops here, before it could add a step to the
  // history.
  if (GetPlace(a, KindOf(bench_a)) == -1) return;
  _view->SetUndoRedoObjActive(true);
  _undoRedoMgr.Do(
      std::make_unique<UndoRedoCommand::SetDeckUndoRedo>(*this, a, bench_a, b, bench_b));
}

void TeamDeckEditor::ExeSwapDeckChara(int32_t a, bool bench_a, int32_t b, bool bench_b) {
  if (a == -1 || b == -1 || (a == b && bench_a == bench_b)) return;
  Deck2::DeckData* deck = SelectDeck();
  if (!deck) return;
  std::vector<int32_t>* list_a = ListOf(*deck, KindOf(bench_a));
  std::vector<int32_t>* list_b = ListOf(*deck, KindOf(bench_b));
  if (!InRange(list_a, a) || !InRange(list_b, b)) {
    engine::LogError("TeamDeckEditor: no places " + std::to_string(a) + " and " +
                     std::to_string(b) + " to exchange");
    return;
  }
  // Both references may point into the same list; that works because the exchange only overwrites
  // elements and never resizes.
  int32_t& place_a = (*list_a)[static_cast<size_t>(a)];
  int32_t& place_b = (*list_b)[static_cast<size_t>(b)];
  const int32_t card_a = place_a;
  const int32_t card_b = place_b;
  if (card_a == -1) return;
  // Saved before the entries are exchanged, as the next write replaces it. With entries 1 for
  // card_a and 8 for card_b, card_a ends with 8 and card_b with 1, so each takes the position of
  // the place it moves to.
  const int32_t position_a = GetAffiliationPositionIndex(card_a);
  if (card_b != -1) {
    SetAffiliationPositionIndex(_deckId, card_a, GetAffiliationPositionIndex(card_b));
    SetAffiliationPositionIndex(_deckId, card_b, position_a);
  } else if (!bench_b) {
    // An empty starter slot has no card to take an entry from, so the formation gives it. A move
    // to an empty bench place leaves the card's entry unchanged.
    SetAffiliationPositionIndex(_deckId, card_a, SlotPosition(_deckId, b));
  }
  place_a = card_b;
  place_b = card_a;
  _view->ShowPlace(a, KindOf(bench_a), card_b);
  _view->ShowPlace(b, KindOf(bench_b), card_a);
  _view->HideRightCharaDetail();
  AfterLineupChange();
  _view->PlaySe(kSeChange);
}

void TeamDeckEditor::ExeClearDeckPlace(int32_t index, POSITION_TYPE kind) {
  Deck2::DeckData* deck = SelectDeck();
  std::vector<int32_t>* list = deck ? ListOf(*deck, kind) : nullptr;
  // A place that is already empty ends here, without any call to the view.
  if (!InRange(list, index) || (*list)[static_cast<size_t>(index)] == -1) return;
  (*list)[static_cast<size_t>(index)] = -1;
  _view->ShowPlace(index, kind, -1);
  AfterLineupChange();
}

// --- decks and formations ---

void TeamDeckEditor::OnChagneDeckNumber(int32_t deck_id) {
  // Set first, because the selection, the detail panel and the view refreshes below are meant for
  // the new deck.
  _deckId = deck_id;
  SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
  ShowSelectedCharaDetail();
  _view->SetSelectFormationBtnStat();
  // The history stays; only its panel goes.
  _view->SetUndoRedoObjActive(false);
  _view->UpdateCharaList();
  _view->EndPositionChgMode();
  _view->RefreshDeckCopyList();
  _view->UpdatePointTotals();
}

int32_t TeamDeckEditor::GetFormationId() const {
  const Deck2::DeckData* deck = GetSelectDeck();
  return deck ? deck->_formation_id : 0;
}

GameLib::FormationMasterData::Node TeamDeckEditor::GetFormationDataFromUserDeckDataList(
    int32_t deck_id) const {
  const auto it = _userDeckDataList.find(deck_id);
  return it == _userDeckDataList.end() ? nullptr : _cards->GetFormation(it->second._formation_id);
}

// Changes the deck directly, without a step in the undo history. An unknown formation is refused
// before anything is written.
void TeamDeckEditor::UpdateFormationList(int32_t formation_id) {
  const auto formation = _cards->GetFormation(formation_id);
  Deck2::DeckData* deck = SelectDeck();
  if (!deck) return;
  if (!formation) {
    engine::LogError("TeamDeckEditor: no formation " + std::to_string(formation_id));
    return;
  }
  if (deck->_member_list) {
    const auto& members = *deck->_member_list;
    for (size_t slot = 0; slot < members.size() && slot < formation->_postion_id_ary.size();
         ++slot) {
      if (members[slot] == -1 || !formation->_postion_id_ary[slot]) continue;
      // The position comes from the new row itself: SlotPosition would still read the old
      // formation, since the deck's id changes only after this loop. Slots without a position row
      // keep the card's former entry.
      SetAffiliationPositionIndex(
          _deckId, members[slot],
          static_cast<int32_t>(formation->GetFormationPosition(static_cast<int32_t>(slot))));
    }
  }
  SetFormationID(formation_id);
  _view->SetSelectDeckData();
  SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
  ShowSelectedCharaDetail();
  _view->UpdatePointTotals();
}

void TeamDeckEditor::SetFormationID(int32_t formation_id) {
  Deck2::DeckData* deck = SelectDeck();
  if (!deck) return;
  deck->_formation_id = formation_id;
  // The id is stored even if no row is found; the row is replaced only when there is one.
  if (auto formation = _cards->GetFormation(formation_id)) deck->SetFormationData(formation);
}

void TeamDeckEditor::ExeCopyDeck(int32_t source_index) {
  const int32_t dest = _deckId;
  // The index counts from 0 and deck ids from 1: source_index 2 means deck 3.
  const auto source = _userDeckDataList.find(source_index + 1);
  const auto previous = _userDeckDataList.find(dest);
  if (source == _userDeckDataList.end() || previous == _userDeckDataList.end()) {
    engine::LogError("TeamDeckEditor: no deck " + std::to_string(source_index + 1) +
                     " to copy onto deck " + std::to_string(dest));
    return;
  }
  // A deck is not copied onto itself.
  if (source->first == dest) return;
  _view->SetUndoRedoObjActive(true);
  // Both decks go in as clones, so later edits to either working copy cannot alter what the
  // command was given: the new content and the one it replaces.
  _undoRedoMgr.Do(std::make_unique<UndoRedoCommand::DeckCopyUndoRedo>(
      *this, dest, source->second.Clone(), previous->second.Clone()));
}

void TeamDeckEditor::ExeCopyDeckMain(int32_t dest_deck_id, const Deck2::DeckData& deck) {
  const auto it = _userDeckDataList.find(dest_deck_id);
  if (it == _userDeckDataList.end()) {
    engine::LogError("TeamDeckEditor: deck " + std::to_string(dest_deck_id) + " is not held");
    return;
  }
  // Cloned again, so that edits to the working copy do not reach the caller's deck, which may be
  // needed again.
  it->second = deck.Clone();
  // The clone brings the id of the deck it was made from; after copying deck 3 onto deck 1 it
  // would say 3 under key 1.
  it->second._deck_id = dest_deck_id;
  SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
  ShowSelectedCharaDetail();
  _view->SetSelectDeckData();
  _view->SetSelectFormationBtnStat();
  _view->UpdateCharaList();
  _view->UpdatePointTotals();
}

// --- auto edit ---

void TeamDeckEditor::AutoDeck(int32_t edit_id) {
  // Ids below 1 are ignored silently, while those above the limit are logged.
  if (edit_id < 1) return;
  if (edit_id > kEditIdMax) {
    engine::LogError("TeamDeckEditor: no auto-edit rule " + std::to_string(edit_id));
    return;
  }
  const Deck2::DeckData* deck = GetSelectDeck();
  if (!deck) return;
  _view->SetUndoRedoObjActive(true);
  // The starters are passed as a copy taken before the edit, in the form ExeUndoAutoDeck expects.
  _undoRedoMgr.Do(std::make_unique<UndoRedoCommand::AutoEdit>(
      *this, edit_id, deck->_member_list.value_or(std::vector<int32_t>{})));
}

void TeamDeckEditor::ExeAutoDeck(int32_t edit_id) {
  Deck2::DeckData* deck = SelectDeck();
  if (!deck) return;
  std::vector<AutoDeckParam> candidates;
  for (const auto& card : _cards->GetCandidates()) candidates.emplace_back(*card);
  AutoDeck::SortCandidates(edit_id, candidates);
  // Edit ids are one above the enum values, hence the + 1. The rankings are built only for this
  // rule; for the others the list still holds whatever the last such run left.
  if (edit_id == static_cast<int32_t>(AUTO_EDIT_TYPE::RECOMMEND) + 1) RecommendDeckPrepareProcess();
  const auto formation = GetFormationDataFromUserDeckDataList(_deckId);
  const AutoDeck::Lineup lineup =
      AutoDeck::MakeLineup(edit_id, candidates, formation.get(), _recommendDataList);

  // Only the places the deck has are written.
  if (deck->_member_list) {
    auto& members = *deck->_member_list;
    for (size_t slot = 0; slot < members.size() && slot < static_cast<size_t>(Deck2::MEMBER_NUM);
         ++slot)
      members[slot] = lineup[slot];
  }
  if (deck->_bench_list) {
    auto& bench = *deck->_bench_list;
    for (size_t place = 0; place < bench.size(); ++place) {
      if (place < AutoDeck::BENCH_FILL_NUM) {
        // The line-up holds the starters first and the bench cards after them, so bench place 0
        // reads the element at MEMBER_NUM. Places from BENCH_FILL_NUM on keep their card unless
        // the line-up has taken it.
        bench[place] = lineup[static_cast<size_t>(Deck2::MEMBER_NUM) + place];
      } else if (std::find(lineup.begin(), lineup.end(), bench[place]) != lineup.end()) {
        // The card now stands in the new line-up: one place per card and deck.
        bench[place] = -1;
      }
    }
  }
  // Done after all places are written. Each starter gets the position of its new slot, replacing
  // an entry from an earlier place, so nothing is inherited here.
  if (deck->_member_list) {
    const auto& members = *deck->_member_list;
    for (size_t slot = 0; slot < members.size(); ++slot)
      if (members[slot] != -1)
        SetAffiliationPositionIndex(_deckId, members[slot],
                                    SlotPosition(_deckId, static_cast<int32_t>(slot)));
  }
  if (_edit_mode == Mode::AUTO_DECK) {
    _view->HideRightCharaDetail();
    ClearCursor();
  }
  SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
  ShowSelectedCharaDetail();
  _view->SetSelectDeckData();
  _view->UpdatePointTotals();
}

void TeamDeckEditor::ExeUndoAutoDeck(const std::vector<int32_t>& member_list) {
  _selectPositionIndex = 0;
  _selectPositionType = POSITION_TYPE::STAMEN;
  for (size_t slot = 0; slot < member_list.size(); ++slot) {
    // Slots kept as empty are skipped, so this loop does not write to them.
    if (member_list[slot] == -1) continue;
    // Each put may be an exchange: to restore {4, 9} from {9, 4}, putting 4 into slot 0 also
    // brings 9 back to slot 1, and the second call finds nothing to do. Slots already restored are
    // not disturbed, because a card stands only once in a deck.
    ExeChangeDeckChara(member_list[slot], -1, static_cast<int32_t>(slot), POSITION_TYPE::STAMEN);
  }
  if (_edit_mode == Mode::AUTO_DECK) {
    _view->HideRightCharaDetail();
    ClearCursor();
  }
  // Passes the index as it is by now: -1 if the cursor was cleared just above, otherwise 0.
  _view->SetSelectCursor(_selectPositionIndex, false);
  _view->UpdateCharaList();
}

void TeamDeckEditor::RecommendDeckPrepareProcess() {
  // Cleared first, because the loop appends one ranking per position and the index in the list has
  // to equal the position index.
  _recommendDataList.clear();
  const TeamEditCards::CharaList candidates = _cards->GetCandidates();
  const TeamRecommendAlgorithm::SkillLookup skills = [this](int32_t skill_id) {
    return _cards->GetSkill(skill_id);
  };
  for (int32_t position = 0; position < GameLib::FormationMasterData::FORMATION_POSITION_NUM;
       ++position) {
    _recommendDataList.push_back(
        TeamRecommendAlgorithm::GetCharaListSort(position, candidates, skills));
  }
}

// --- release from a job ---

void TeamDeckEditor::ExeRemoveOtherMember(int32_t man_id) {
  // The jobs are read again now: the list may have been shown before they changed.
  if (_cards->IsExpeditionMember(man_id)) {
    // The expedition is tested first, so one call releases a card from one job at most. The
    // release is noted only if it succeeded.
    if (_cards->RemoveExpeditionMember(man_id))
      _removeOtherMember[man_id] = static_cast<int32_t>(OTHER_MEMBER::EXPEDITION);
  } else if (_cards->GetCharaManageType(man_id) != -1) {
    if (_cards->RemoveManageChara(man_id))
      _removeOtherMember[man_id] = static_cast<int32_t>(OTHER_MEMBER::MANAGE);
  }
  // Refreshed even if nothing was released, since the card's job may have ended after the list was
  // drawn.
  _view->UpdateCharaList();
}

}  // namespace Team
