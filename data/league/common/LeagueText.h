#pragma once

// Splitting the separated texts of league records.

#include <string_view>
#include <vector>

namespace LeagueText {

// Every piece between separators, empty ones included ("a,,b" is three pieces).
std::vector<std::string_view> Split(std::string_view text, char separator);
// Only the non-empty pieces.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);

}  // namespace LeagueText
