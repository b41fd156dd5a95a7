/*
 * Cuts a list text into pieces and each piece into integers, stopping at the first error with the
 * rows finished so far.
 */
#include "data/board/BoardRecordText.h"

#include <charconv>
#include <string>

#include "data/flags/Flag.h"

namespace LumenBoard::BoardRecordText {

std::vector<std::vector<int64_t>> IntPieces(std::string_view text, std::size_t count,
                                            ReadStatus& status) {
  std::vector<std::vector<int64_t>> out;
  for (std::string_view piece : Flag::SplitPieces(text, '|')) {
    std::vector<int64_t> values;
    std::size_t start = 0;
    // Allowing start to equal the size lets an empty last part be seen: "1,2," with a count of 3
    // fails on the empty part, while "1,2" leaves the loop and fails as too short.
    while (values.size() < count && start <= piece.size()) {
      std::size_t end = piece.find(',', start);
      if (end == std::string_view::npos) end = piece.size();
      const std::string_view part = piece.substr(start, end - start);
      int64_t value = 0;
      const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
      // from_chars stops at the first character it cannot use, so comparing the end pointer is
      // what rejects "12x".
      if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) {
        status.Fail("\"" + std::string(piece) + "\": \"" + std::string(part) +
                    "\" is not an integer");
        return out;
      }
      values.push_back(value);
      start = end + 1;
    }
    if (values.size() < count) {
      status.Fail("\"" + std::string(piece) + "\": fewer than " + std::to_string(count) + " parts");
      return out;
    }
    out.push_back(std::move(values));
  }
  return out;
}

}  // namespace LumenBoard::BoardRecordText
