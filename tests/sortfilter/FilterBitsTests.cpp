// Filter process types to (group, index), and the bits of cards in the card groups.

#include <gtest/gtest.h>

#include "sortfilter/filter/FilterProcessUtility.h"
#include "tests/sortfilter/SortFilterTestCards.h"

namespace {

using namespace sortfiltertest;
using namespace FilterProcessUtility;

// The index is counted from the group's first process type: 407 lies in the group starting at 401,
// so it is 407 - 401 + 1 = 7.
TEST(FilterProcessUtility, ProcessTypeToGroupAndIndex) {
  struct Case {
    int32_t process, group, index;
  };
  // There is no upper limit: 99999 falls into the last group, which starts at 8001, and gives
  // 99999 - 8001 + 1 = 91999. A negative type gives group 0 and index 0.
  const Case cases[] = {
      {0, 0, 1},        {1, 101, 1},           {3, 101, 3},      {50, 101, 50},    {103, 102, 3},
      {201, 103, 1},    {407, 105, 7},         {610, 107, 10},   {1001, 2101, 1},  {2002, 3001, 2},
      {3201, 6003, 1},  {4301, 7004, 1},       {5118, 9002, 18}, {6106, 10002, 6}, {7001, 11001, 1},
      {8004, 12001, 4}, {99999, 12001, 91999}, {-1, 0, 0},
  };
  for (const Case& c : cases) {
    const FilterData data = CalcFillterDataByProcessType(c.process);
    EXPECT_EQ(data._groupType, c.group) << c.process;
    EXPECT_EQ(data._inGroupIndex, c.index) << c.process;
  }
  EXPECT_EQ(FilterGroups().size(), 27u);
  int members = 0;
  for (const auto& g : FilterGroups()) members += g.members;
  EXPECT_EQ(members, 166);
  EXPECT_EQ(GetProcessTypeOfGroupHead(102), 101);
  // Group 0 and the unknown group 55 both give 0, so a caller cannot tell them apart by the
  // result.
  EXPECT_EQ(GetProcessTypeOfGroupHead(0), 0);
  EXPECT_EQ(GetProcessTypeOfGroupHead(55), 0);
}

// Rarities 2, 3 and 6 give 1, 2 and 16, one bit per step, while 7 and 13 share bit 32 and 14 has
// its own. Values outside 2 to 14 give 0 and match no rarity filter.
TEST(FilterProcessUtility, RarityAndSkillOrderBits) {
  const std::pair<int32_t, int32_t> rarities[] = {{-1, 0}, {1, 0},   {2, 1},   {3, 2}, {6, 16},
                                                  {7, 32}, {13, 32}, {14, 64}, {15, 0}};
  for (auto [rarity, bits] : rarities) EXPECT_EQ(RarityBit(rarity), bits) << rarity;
  // Shoot (2) is bit 0, pass (0) bit 2, pass cut (1) bit 5, pass and go (9) bit 9.
  EXPECT_EQ(ActiveSkillBit(2), 1);
  // The bit follows the order of the filter buttons, not the skill id: id 0 sits at bit 2, so 1 <<
  // 2 = 4.
  EXPECT_EQ(ActiveSkillBit(0), 4);
  EXPECT_EQ(ActiveSkillBit(1), 32);
  EXPECT_EQ(ActiveSkillBit(9), 512);
  EXPECT_EQ(ActiveSkillBit(10), 0);
}

// Each case gets a fresh card and sets only what it needs, so the cases with an empty setter check
// the card's default state.
TEST(FilterProcessUtility, CardBitsPerGroup) {
  struct Case {
    const char* what;
    FilterGroupType group;
    std::function<void(StdChara::CharaDataEx&)> set;
    int32_t bits;
  };
  // The dormitory rows show the shift: -1 takes bit 0 and dormitory n takes bit n + 1, so 5 gives
  // 1 << 6 = 64. Dormitory 6 is out of range and gives no bit.
  const Case cases[] = {
      {"arbeit rarity", FilterGroupType::CharaRarity, [](auto& c) { c._rarity = 1; }, 0},
      {"rarity 3", FilterGroupType::CharaRarity, [](auto& c) { c._rarity = 3; }, 2},
      {"nova 2", FilterGroupType::CharaRarity, [](auto& c) { c._rarity = 9; }, 32},
      {"no dormitory", FilterGroupType::CharaDormitory, [](auto& c) { c._house_id = -1; }, 1},
      {"dormitory 0", FilterGroupType::CharaDormitory, [](auto& c) { c._house_id = 0; }, 2},
      {"dormitory 5", FilterGroupType::CharaDormitory, [](auto& c) { c._house_id = 5; }, 64},
      {"dormitory 6", FilterGroupType::CharaDormitory, [](auto& c) { c._house_id = 6; }, 0},
      {"no event bonus", FilterGroupType::EventChara, [](auto&) {}, 1},
      {"free of the club", FilterGroupType::CharaManage, [](auto&) {}, 1},
      {"no rule", FilterGroupType::None, [](auto&) {}, 0},
      {"positions", FilterGroupType::CharaPosition,
       [](auto& c) {
         // All ten positions start at 1, which sets no bit. Only the first and the tenth are then
         // raised, giving 1 << 0 and 1 << 9, together 513.
         for (int i = 1; i <= 10; ++i) c._proper["position" + std::to_string(i)] = 1;
         c._proper["position1"] = 2;
         c._proper["position10"] = 3;
       },
       1 | 512},
  };
  for (const Case& c : cases) {
    Card card = MakeCard(3001);
    c.set(*card);
    EXPECT_EQ(CalcFilterBitByFilterGroupType(static_cast<int32_t>(c.group), card), c.bits)
        << c.what;
  }
  // Objects of another kind have no card bits.
  const SortFilterObject text = std::make_shared<std::string>("x");
  // A wrong kind or a null object gives 0 here and so matches nothing, whereas the sort
  // comparators throw for both.
  EXPECT_EQ(CalcFilterBitByFilterGroupType(105, text), 0);
  EXPECT_EQ(CalcFilterBitByFilterGroupType(105, SortFilterObject()), 0);
}

}  // namespace
