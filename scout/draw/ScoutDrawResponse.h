#pragma once

// What every draw answer carries: the result record and the drawn cards. The result is read
// before the cards are applied, so each drawn entry keeps the card as it was before the draw.

#include <memory>
#include <string_view>

#include "foundation/record/Value.h"

namespace GameLib {
class ScoutResultData;
}

namespace Scout {

// "scout_result_data" into a new result (empty when absent; a bad record is logged by `who`),
// stored in the game manager's result slot.
std::shared_ptr<GameLib::ScoutResultData> StoreDrawResult(const Dict& response,
                                                          std::string_view who);
// "chara_data", when the answer has it, into the game manager's cards.
void ApplyDrawnCards(const Dict& response);

}  // namespace Scout
