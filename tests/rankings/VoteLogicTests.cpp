// The vote scene's pages and page-button groups, the text template fill, the filter label,
// the vote and exchange windows' limits and the candidate pages.

#include <gtest/gtest.h>

#include "rankings/vote/VoteCounts.h"
#include "rankings/vote/VotePaging.h"

namespace {

using namespace RankingVote;

// Tables of inputs and expected results pin down the vote screens' arithmetic, with no scene or
// server involved. Candidates are joined into one filtered list and cut into pages of 18; the
// number placed gives the page count, and the pages are shown in groups of four buttons. The
// window limits are worked out separately from the held, used and chosen amounts.
TEST(VotePaging, PageCounts) {
  // The count rounds up and is at least 1, so 73 candidates fill four pages of 18 and put one on a
  // fifth.
  const struct {
    int32_t placed, pages;
  } cases[] = {{0, 1}, {1, 1}, {18, 1}, {19, 2}, {36, 2}, {37, 3}, {73, 5}};
  for (const auto& c : cases) EXPECT_EQ(PageCount(c.placed), c.pages) << c.placed;
  std::vector<int32_t> ids(19);
  for (int32_t i = 0; i < 19; ++i) ids[i] = 3001 + i;
  const auto pages = SplitPages(ids);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 18u);
  EXPECT_EQ(pages[1], std::vector<int32_t>{3019});
}

// Shown pages of a group as text: "1*" is page 1 selected, "." a hidden button.
std::string Buttons(const PageGroupState& state) {
  std::string text;
  for (const auto& b : state.buttons) {
    // Pages count from zero inside and from one on the buttons. Each button adds a trailing space,
    // which the expected strings therefore end with.
    text += b.shown ? std::to_string(b.page + 1) + (b.selected ? "*" : "") : ".";
    text += " ";
  }
  return text;
}

TEST(VotePaging, PageGroups) {
  // `page_offset` is the group's number, four pages to a group: page index 8 is in group 2. Up is
  // enabled past group 0, down while pages remain after the group, as with group 1 of 9 pages,
  // which ends at page 8.
  const struct {
    int32_t page_index, page_offset, page_max;
    const char* buttons;
    bool up, down;
  } cases[] = {
      {0, 0, 1, "1* . . . ", false, false},  // no candidates: one page, selected
      {0, 0, 5, "1* 2 3 4 ", false, true},   // 73 candidates: first group
      {4, 1, 5, "5* . . . ", true, false},   // the down button's group
      {3, 0, 5, "1 2 3 4* ", false, true},   // up from there selects page 4
      {8, 2, 9, "9* . . . ", true, false},  {4, 1, 9, "5* 6 7 8 ", true, true},
  };
  for (const auto& c : cases) {
    const auto state = PageGroup(c.page_index, c.page_offset, c.page_max);
    EXPECT_EQ(Buttons(state), c.buttons) << c.page_index << "/" << c.page_max;
    EXPECT_EQ(state.up_enabled, c.up) << c.page_index;
    EXPECT_EQ(state.down_enabled, c.down) << c.page_index;
  }
  EXPECT_EQ(GroupOfPage(3), 0);
  EXPECT_EQ(GroupOfPage(4), 1);
}

TEST(VotePaging, TemplateFill) {
  // Values fill the braces by position, whatever name stands inside. Spare values are ignored, a
  // missing one leaves nothing, and an unclosed brace takes the rest of the text with it.
  const struct {
    const char* text;
    std::vector<std::string> values;
    const char* out;
  } cases[] = {
      {"{0} fan points for {1} ticket", {"100", "1"}, "100 fan points for 1 ticket"},
      {"Round {n}{stage}: {next}", {"3", " Final", "Final Voting"}, "Round 3 Final: Final Voting"},
      {"no groups", {"x"}, "no groups"},
      {"{a} and {b}", {"only"}, "only and "},
      {"{unclosed tail", {"v"}, "v"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillTemplate(c.text, c.values), c.out) << c.text;
}

TEST(VotePaging, RarityLabels) {
  EXPECT_EQ(RarityLabel(0), "All");
  EXPECT_EQ(RarityLabel(-1), "All");
  // The label shows a star and one less than the rarity. The literal is split because a digit
  // right after "\x85" would be read as part of the hex escape.
  EXPECT_EQ(RarityLabel(3),
            "\xE2\x98\x85"
            "2");
  EXPECT_EQ(RarityLabel(2),
            "\xE2\x98\x85"
            "1");
}

}  // namespace

namespace {

using namespace RankingVote;

TEST(VoteCounts, VoteWindowLimits) {
  // The stepper stops at the smaller of the tickets held and the day's rest: 5 held with 7 of 10
  // used gives 3. Choosing 2 then leaves 1 for the day and 3 in hand.
  const struct {
    int32_t held, max, today, chosen;
    int32_t stepper, left, after;
  } cases[] = {
      {5, 10, 7, 2, 3, 1, 3},   // the day's rest is the limit
      {0, 10, 0, 0, 0, 10, 0},  // nothing held
      {9, 10, 10, 0, 0, 0, 9},  // the day's maximum reached
      {4, 10, 2, 4, 4, 4, 0},   // held tickets are the limit
  };
  for (const auto& c : cases) {
    // The day's use goes before the maximum here, the other way round from the table's columns.
    DialogTicketData data{3, c.held, c.today, c.max, c.chosen};
    EXPECT_EQ(data.StepperMax(), c.stepper) << c.held;
    EXPECT_EQ(data.TodayLeft(), c.left) << c.held;
    EXPECT_EQ(data.AfterVote(), c.after) << c.held;
  }
}

TEST(VoteCounts, ExchangeLimits) {
  // 250 points at 100 a ticket buy 2 and leave 50, and the 4 tickets held become 6.
  ExchangeCounts counts{250, 4, 100, 2};
  EXPECT_EQ(counts.StepperMax(), 2);
  EXPECT_EQ(counts.FanAfter(), 50);
  EXPECT_EQ(counts.UsedFan(), 200);
  EXPECT_EQ(counts.TicketsAfter(), 6);
  EXPECT_EQ(counts.BoughtText(), "(2 tickets)");
  // A rate of 0 allows no purchase instead of dividing by zero.
  EXPECT_EQ((ExchangeCounts{250, 4, 0, 0}.StepperMax()), 0);
  EXPECT_EQ((ExchangeCounts{99, 0, 100, 0}.StepperMax()), 0);
}

TEST(VoteCounts, CandidatePagesPutVotedFirstAndFilter) {
  // Each pair is an id and a rarity. 3003 stands in both lists and is placed twice, so 5 are
  // placed from four characters.
  const std::vector<std::pair<int32_t, int32_t>> voted{{3003, 3}, {3001, 2}};
  const std::vector<std::pair<int32_t, int32_t>> others{{3002, 3}, {3003, 3}, {3004, 4}};
  auto all = BuildCandidatePages(voted, others, 0);
  EXPECT_EQ(all.placed, 5);
  ASSERT_EQ(all.pages.size(), 1u);
  EXPECT_EQ(all.pages[0], (std::vector<int32_t>{3003, 3001, 3002, 3003, 3004}));
  // The filter takes the exact rarity, dropping both 2 and 4; 0 keeps everyone.
  auto three = BuildCandidatePages(voted, others, 3);
  EXPECT_EQ(three.pages[0], (std::vector<int32_t>{3003, 3002, 3003}));
  // An empty list has no pages although PageCount(0) is 1, so the first page must not be read
  // without a check.
  auto none = BuildCandidatePages({}, {}, 0);
  EXPECT_EQ(none.placed, 0);
  EXPECT_TRUE(none.pages.empty());
  std::vector<std::pair<int32_t, int32_t>> many;
  for (int32_t i = 0; i < 73; ++i) many.emplace_back(3001 + i, 2);
  auto big = BuildCandidatePages(many, {}, 0);
  EXPECT_EQ(PageCount(big.placed), 5);
  EXPECT_EQ(big.pages.back().size(), 1u);
}

}  // namespace
