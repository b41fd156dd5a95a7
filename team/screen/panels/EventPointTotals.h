// The event point bonus of a deck's starters, summed per line of its formation.
#pragma once

#include <cstdint>
#include <functional>

#include "data/chara/StdChara.h"
#include "data/deck/Deck2.h"
#include "data/deck/FormationMasterData.h"

namespace Team {

struct EventPointLines {
  int32_t total = 0;
  int32_t fw = 0;
  int32_t mf = 0;
  int32_t df = 0;
  int32_t gk = 0;
  bool operator==(const EventPointLines&) const = default;
};

// The line of a position index: 0..2 FW, 3..5 MF, 6..8 DF, 9 GK, anything else NONE.
StdChara::POSITION GetPosition(int32_t position_index);

// The bonus of the card at a starter slot; the caller resolves the card id.
using StarterBonus = std::function<int32_t(int32_t man_id)>;

// Every starter slot of the deck adds its card's bonus to the line its slot plays in the
// formation. An empty slot (-1), a slot the formation does not place and a deck without a
// formation add nothing.
EventPointLines SumEventPoints(const Deck2::DeckData& deck,
                               const GameLib::FormationMasterData::Node& formation,
                               const StarterBonus& bonus);

}  // namespace Team
