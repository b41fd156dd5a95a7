// Event point totals per line of a deck.
#include "team/screen/panels/EventPointTotals.h"

namespace Team {

// Splits a deck's point bonus among the lines FW, MF, DF and GK. SumEventPoints walks the member
// slots, asks the formation for each slot's position index, and lets GetPosition turn that index
// into a line. The bonus itself comes from the caller's function.
StdChara::POSITION GetPosition(int32_t position_index) {
  if (position_index >= 0 && position_index <= 2) return StdChara::POSITION::FW;
  if (position_index >= 3 && position_index <= 5) return StdChara::POSITION::MF;
  if (position_index >= 6 && position_index <= 8) return StdChara::POSITION::DF;
  if (position_index == 9) return StdChara::POSITION::GK;
  return StdChara::POSITION::NONE;
}

EventPointLines SumEventPoints(const Deck2::DeckData& deck,
                               const GameLib::FormationMasterData::Node& formation,
                               const StarterBonus& bonus) {
  EventPointLines lines;
  // Without a formation, a bonus function or a member list, all five values stay 0.
  if (!formation || !bonus || !deck._member_list) return lines;
  const auto& members = *deck._member_list;
  for (size_t slot = 0; slot < members.size(); ++slot) {
    // An empty slot has no card to ask: it adds 0.
    if (members[slot] < 0) continue;
    const auto position = formation->GetFormationPosition(static_cast<int32_t>(slot));
    const int32_t b = bonus(members[slot]);
    switch (GetPosition(static_cast<int32_t>(position))) {
      case StdChara::POSITION::FW:
        lines.fw += b;
        break;
      case StdChara::POSITION::MF:
        lines.mf += b;
        break;
      case StdChara::POSITION::DF:
        lines.df += b;
        break;
      case StdChara::POSITION::GK:
        lines.gk += b;
        break;
      case StdChara::POSITION::NONE:
        break;
    }
  }
  // Members whose position is NONE are missing from the total too. Bonuses of 10 at position 0, 5
  // at position 4 and 20 at position 9 give FW 10, MF 5, GK 20 and a total of 35.
  lines.total = lines.fw + lines.mf + lines.df + lines.gk;
  return lines;
}

}  // namespace Team
