/*
 * Cuts a text into views of the caller's characters, so that text must outlive the pieces;
 * SplitNonEmpty filters what Split returns.
 */
#include "data/league/common/LeagueText.h"

namespace LeagueText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      // The remainder is pushed even when empty: "a," gives two pieces and an empty text gives
      // one.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::string_view piece : Split(text, separator)) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace LeagueText
