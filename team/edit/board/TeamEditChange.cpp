// The deck switcher of the team-edit board.
#include "team/edit/board/TeamEditChange.h"

#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/OnOffBehaviour.h"

namespace Team {

// Steps the board through the decks, numbered from 1, and marks the current one by number, strip
// marker and formation. InitDeckData keeps plain pointers to the deck table and the cards, so both
// must outlive their use here. It wires the two buttons and shows the start deck. Each change goes
// through SetDeckOn, which updates the marks and then calls the deck_shown callback, so that
// callback already runs once inside InitDeckData.
void TeamEditChange::InitDeckData(const Deck2::DeckTable* decks, int32_t start_deck_id,
                                  const TeamEditCards* cards, DeckShown deck_shown) {
  _deckDataList = decks;
  _cards = cards;
  _deck_shown = std::move(deck_shown);
  _nowSelectDeckId = start_deck_id;
  // The version-6 layout has its own strip of eight numbers.
  engine::SceneObject* strip = gameObject()->Find("edit_num_point_8");
  engine::SceneObject* strip6 = gameObject()->Find("edit_num_point");
  // After the swap, strip is the one to show and strip6 the one to hide, in either mode.
  if (!Common::IS_VER6_MODE) std::swap(strip, strip6);
  if (strip) strip->SetActive(true);
  if (strip6) strip6->SetActive(false);
  _onOffIconlist.clear();
  const int32_t count = decks ? static_cast<int32_t>(decks->size()) : 0;
  for (int32_t n = 1; strip && n <= count; ++n) {
    engine::SceneObject* marker = strip->Find("OnOffIcon" + std::to_string(n));
    // A missing marker is stored as a null entry, so index n - 1 still belongs to deck n.
    _onOffIconlist.emplace_back(marker ? marker->GetComponent<OnOffBehaviour>() : nullptr);
  }
  SetDeckOn(start_deck_id);
  if (auto* prev = _changeBtnPrev.get()) {
    prev->ResetActionFunction();
    prev->SetActionFunction([this] { ShowPrevDeck(); });
  }
  if (auto* next = _changeBtnNext.get()) {
    next->ResetActionFunction();
    next->SetActionFunction([this] { ShowNextDeck(); });
  }
}

void TeamEditChange::ShowPrevDeck() {
  // Wraps around: if the maximum were 8, deck 1 would step back to 8, and ShowNextDeck would go
  // from 8 to 1.
  SetDeckOn(_nowSelectDeckId <= 1 ? Deck2::MAX_DECK_NUM() : _nowSelectDeckId - 1);
}

void TeamEditChange::ShowNextDeck() {
  SetDeckOn(_nowSelectDeckId >= Deck2::MAX_DECK_NUM() ? 1 : _nowSelectDeckId + 1);
}

void TeamEditChange::SetDeckOn(int32_t deck_id) {
  _nowSelectDeckId = deck_id;
  for (int32_t n = 1; n <= Deck2::MAX_DECK_NUM(); ++n) {
    if (engine::SceneObject* number = gameObject()->Find("edit_num/" + std::to_string(n)))
      number->SetActive(n == deck_id);
    // The list has one entry per deck in the table, or none without a strip, so it can be shorter
    // than this loop.
    if (static_cast<size_t>(n) <= _onOffIconlist.size()) {
      if (OnOffBehaviour* marker = _onOffIconlist[static_cast<size_t>(n - 1)].get())
        marker->setOn(n == deck_id);
    }
  }
  SetFormationNum(deck_id);
  if (_deck_shown) _deck_shown(deck_id);
}

void TeamEditChange::SetFormationNum(int32_t deck_id) {
  engine::SceneObject* markers = gameObject()->Find("formation");
  if (!markers || !_deckDataList || !_cards) return;
  const auto deck = _deckDataList->find(deck_id);
  // An unknown deck and an unknown formation id both end as null; the error is logged and the
  // markers stay as they were.
  const auto formation =
      deck == _deckDataList->end() ? nullptr : _cards->GetFormation(deck->second._formation_id);
  if (!formation) {
    engine::LogError("TeamEditChange: deck " + std::to_string(deck_id) + " has no formation row");
    return;
  }
  const std::string& type = formation->GetFormationTypeStr();
  // The marker for plain "4-4-2" is named "4-4-2A"; other types match their marker's name
  // directly.
  const std::string name = type == "4-4-2" ? "4-4-2A" : type;
  for (engine::SceneObject* marker : markers->children()) marker->SetActive(marker->name() == name);
}

void TeamEditChange::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _changeBtnPrev, _changeBtnNext);
}

PITCH_REGISTER_COMPONENT(TeamEditChange)

}  // namespace Team
