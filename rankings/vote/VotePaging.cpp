/*
 * Stateless helpers that turn counts, indices and templates into the page lists, button states and
 * texts of the scene.
 */
#include "rankings/vote/VotePaging.h"

namespace RankingVote {

int32_t PageCount(int32_t placed) {
  // 18 placed give 17 / 18 + 1 = 1 page, 19 give 2.
  return placed < 1 ? 1 : (placed - 1) / PAGE_NUM + 1;
}

std::vector<std::vector<int32_t>> SplitPages(const std::vector<int32_t>& ids) {
  std::vector<std::vector<int32_t>> pages;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i % PAGE_NUM == 0) pages.emplace_back();
    pages.back().push_back(ids[i]);
  }
  return pages;
}

PageGroupState PageGroup(int32_t page_index, int32_t page_offset, int32_t page_max,
                         int32_t button_count) {
  PageGroupState state;
  for (int32_t i = 0; i < button_count; ++i) {
    // Group 1 covers pages 4 to 7; with page_max 6 only the buttons for 4 and 5 are shown.
    const int32_t page = i + PAGE_OFFSET_NUM * page_offset;
    state.buttons.push_back({page < page_max, page < page_max && page == page_index, page});
  }
  state.up_enabled = page_offset >= 1;
  // 8 pages give 7 / 4 = 1, so group 1 is the last; a ninth page opens group 2.
  state.down_enabled = page_offset < (page_max - 1) / PAGE_OFFSET_NUM;
  return state;
}

std::string FillTemplate(std::string_view text, const std::vector<std::string>& values) {
  std::string out;
  size_t next = 0;
  bool copying = true;
  for (const char c : text) {
    if (c == '{') {
      if (next < values.size()) out += values[next];
      ++next;
      // Whatever stands between the braces is dropped, so values go in by order, not by number.
      copying = false;
    } else if (c == '}') {
      copying = true;
    } else if (copying) {
      out += c;
    }
  }
  return out;
}

std::string RarityLabel(int32_t rarity) {
  return rarity < 1 ? "All" : "\xE2\x98\x85" + std::to_string(rarity - 1);
}

}  // namespace RankingVote
