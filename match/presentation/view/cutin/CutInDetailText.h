#pragma once

// The banner's text for an event's cut-in while no animation shows it: one line each for what
// it has — the performers ("Abe, Ito vs Ueda"), the title with the success rate ("Dribble
// Thru  62.5%") and the skill with its user. The demo's name is an id, never shown; a cut-in
// with none of these has no text.

#include <string>

#include "match/sim/event/EventDemo.h"

namespace LeagueGame2 {

std::string CutInDetailText(const EventDemo& demo);
// A per-mille rate as a percentage with one decimal: 625 is "62.5%".
std::string FormatSuccessPer(int32_t per_mille);

}  // namespace LeagueGame2
