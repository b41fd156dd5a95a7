// Lenient reads of ranking answer values: the servers send numbers either as numbers or as
// their texts, and a value may be null where the screens show "-" instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

namespace Ranking {

// The integer a value holds or spells; none for null, a missing value or anything else.
std::optional<int64_t> ReadInt(const Value* value);
int64_t ReadInt(const Dict& dict, std::string_view key, int64_t fallback = 0);
// The text of a text or a number; none for null or a missing value.
std::optional<std::string> ReadText(const Value* value);
// A dictionary under the key, or none (also for null or another kind).
const Dict* ReadDict(const Dict& dict, std::string_view key);
// True when the key holds a dictionary with at least one key.
bool HasEntries(const Dict& dict, std::string_view key);
// An array sent as a dictionary keyed "0", "1", ... or as a list: the values in index order.
std::vector<const Value*> ReadArray(const Dict& dict, std::string_view key);
// The event banner's file: the last non-empty "banner_img" of "teaser", "open", "result".
std::string PickEventBanner(const Dict& answer);

}  // namespace Ranking
