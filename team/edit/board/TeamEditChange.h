// The deck switcher of the team-edit board: which deck is shown, the two arrow buttons that
// step through the decks (wrapping at both ends), the deck number strip with its on/off
// markers and the marker of the shown deck's formation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/deck/Deck2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "team/edit/deck/TeamEditCards.h"

class ButtonAction;
class OnOffBehaviour;

namespace Team {

class TeamEditChange : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  // Told after the shown deck changed: the board lays the deck out, the scene manager
  // resets its selection.
  using DeckShown = std::function<void(int32_t deck_id)>;

  // Shares the scene's working decks; `cards` gives the formation rows. Shows the start
  // deck and wires the arrow buttons.
  void InitDeckData(const Deck2::DeckTable* decks, int32_t start_deck_id,
                    const TeamEditCards* cards, DeckShown deck_shown);
  // Shows that deck and reports the change.
  void SetDeckOn(int32_t deck_id);
  // The marker child "formation/" + the deck's formation type ("4-4-2" as "4-4-2A") is the
  // one shown.
  void SetFormationNum(int32_t deck_id);
  int32_t GetSelectDeckId() const { return _nowSelectDeckId; }
  void SetSelectDeckId(int32_t deck_id) { _nowSelectDeckId = deck_id; }
  // The arrows: the previous deck (from deck 1 the last) and the next (after the last, 1).
  void ShowPrevDeck();
  void ShowNextDeck();

  engine::ObjRef<ButtonAction> _changeBtnPrev;
  engine::ObjRef<ButtonAction> _changeBtnNext;

 private:
  std::vector<engine::ObjRef<OnOffBehaviour>> _onOffIconlist;
  int32_t _nowSelectDeckId = 1;
  const Deck2::DeckTable* _deckDataList = nullptr;
  const TeamEditCards* _cards = nullptr;
  DeckShown _deck_shown;
};

}  // namespace Team
