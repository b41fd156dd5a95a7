// The vote scene's pages: 18 heroines a page, page buttons in groups of four.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RankingVote {

inline constexpr int32_t PAGE_NUM = 18;
inline constexpr int32_t PAGE_OFFSET_NUM = 4;

// Pages of placed heroines; an empty view still has one page.
int32_t PageCount(int32_t placed);
// Splits ids into pages of PAGE_NUM in their order.
std::vector<std::vector<int32_t>> SplitPages(const std::vector<int32_t>& ids);

// What the page buttons of a group show for the page shown.
struct PageButtonState {
  bool shown = false;
  bool selected = false;
  int32_t page = 0;  // 0-based
};
struct PageGroupState {
  std::vector<PageButtonState> buttons;  // one per button of the group
  bool up_enabled = false;
  bool down_enabled = false;
};
PageGroupState PageGroup(int32_t page_index, int32_t page_offset, int32_t page_max,
                         int32_t button_count = PAGE_OFFSET_NUM);
inline int32_t GroupOfPage(int32_t page) {
  return page / PAGE_OFFSET_NUM;
}

// Each brace group of the template is replaced by the next value; text beyond the values'
// count loses its groups.
std::string FillTemplate(std::string_view text, const std::vector<std::string>& values);

// The filter label: "All" below 1, else a star and the rarity step (master rarity 3 is ★2).
std::string RarityLabel(int32_t rarity);

}  // namespace RankingVote
