#pragma once

// What every draw answer carries: the result record and the drawn cards. The result is read
// before the cards are applied, so each drawn entry keeps the card as it was before the draw.

#include <cstdint>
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
// The leading integer of a field's text (the server sends numbers as either); `fallback` when
// the field is absent or does not start with one.
int32_t RecordInt(const Dict& record, const char* key, int32_t fallback = 0);

}  // namespace Scout
