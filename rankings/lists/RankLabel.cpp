/*
 * Turns ranks, given as integers or text, into English ordinals.
 */
#include "rankings/lists/RankLabel.h"

#include <charconv>

namespace Ranking {

std::string OrdinalSuffix(int64_t n) {
  // 112 leaves tens 12 and ones 2, so "th"; 122 leaves 22 and 2, so "nd".
  const int64_t tens = n % 100;
  const int64_t ones = n % 10;
  if (ones == 1 && tens != 11) return "st";
  if (ones == 2 && tens != 12) return "nd";
  if (ones == 3 && tens != 13) return "rd";
  return "th";
}

std::string FormatRank(int64_t n) {
  return std::to_string(n) + OrdinalSuffix(n);
}

std::string FormatRankText(std::string_view text) {
  int64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // A partial read counts as none: "12a" resets n to 0, giving "th".
  if (error != std::errc() || end != text.data() + text.size()) n = 0;
  return std::string(text) + OrdinalSuffix(n);
}

}  // namespace Ranking
