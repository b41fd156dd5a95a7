// Rank texts: the number with its English ordinal suffix.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ranking {

// "st", "nd", "rd" or "th" by the last digit, with 11, 12 and 13 (of every hundred) "th".
std::string OrdinalSuffix(int64_t n);
// 1st, 22nd, 111th.
std::string FormatRank(int64_t n);
// The text followed by the suffix of the number it reads as; a text that does not read as a
// number gets "th".
std::string FormatRankText(std::string_view text);

}  // namespace Ranking
