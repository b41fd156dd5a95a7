/*
 * Reads one team's formation block from the match start response into eleven filled slots,
 * stopping at the first bad entry with no result and a reason naming the place.
 */
#include "match/scene/FormationPositions.h"

#include "foundation/record/Value.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {
namespace {

// The reason is optional: callers that pass null for the error just get the empty result.
std::optional<FormationSlots> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<FormationSlots> GetFormationPosAry_Test(const Dict& start_response, bool is_right,
                                                      bool is_enemy, std::string* error) {
  const char* block_key = is_enemy ? "target_formation_data" : "my_formation_data";
  const Value* block_value = start_response.Find(block_key);
  const Dict* block = block_value != nullptr ? block_value->TryGetDict() : nullptr;
  if (block == nullptr) return Fail(error, std::string("start response: no \"") + block_key + "\"");

  // A block without an id is accepted and keeps 0; an id that is present but not a whole number
  // fails.
  int32_t formation_id = 0;
  if (const Value* id = block->Find("formation_id")) {
    const std::optional<int32_t> n = ReadWholeNumber(*id);
    if (!n) return Fail(error, std::string(block_key) + ": \"formation_id\" is not a number");
    formation_id = *n;
  }

  FormationSlots slots;
  for (int k = 1; k <= 11; ++k) {
    const std::string key = "lpos" + std::to_string(k);
    const Value* record = block->Find(key);
    // The slots run opposite to the keys: "lpos1" fills index 10 and "lpos11" index 0.
    FormationData& slot = slots[static_cast<std::size_t>(11 - k)];
    const std::string reason = slot.Set(record != nullptr ? record->TryGetDict() : nullptr);
    if (!reason.empty()) return Fail(error, std::string(block_key) + "/" + key + ": " + reason);
    slot.SetFormationId(formation_id);
    slot.StartupSetPos(is_right);
  }
  return slots;
}

}  // namespace LeagueGame2
