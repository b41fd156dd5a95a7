#pragma once

// Numbers of the match start data come as numbers or as text; both are read through their
// text form. None for anything else.

#include <cstdint>
#include <optional>

class Value;

namespace LeagueGame2 {

std::optional<int32_t> ReadWholeNumber(const Value& v);
std::optional<float> ReadDecimalNumber(const Value& v);

}  // namespace LeagueGame2
