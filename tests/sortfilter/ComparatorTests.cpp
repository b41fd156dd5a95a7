// The comparators of player cards: ascending and descending orders, ties broken by the sort
// id, the families with their own descending rules, and the lookup.

#include <gtest/gtest.h>

#include <functional>

#include "sortfilter/SortFilterHooks.h"
#include "sortfilter/sort/CharaComparators.h"
#include "sortfilter/sort/SortProcessUtility.h"
#include "tests/sortfilter/SortFilterTestCards.h"

namespace {

using namespace sortfiltertest;
using SortProcessUtility::GetSortFuncByProcessType;
using SortProcessUtility::SortProcessType;
using StdChara::CharaDataEx;

// One row of the table of plain keys. Only the ascending type is stored, because Desc() derives
// its partner from it, and the name is used to say which row failed.
struct KeyCase {
  SortProcessType asc;
  const char* name;
  // Gives the card key value v.
  std::function<void(CharaDataEx&, int32_t)> set;
};

// Turns a small number into a date so that a larger d is a later time. The result of FromParts is
// dereferenced without a check, so d must be a valid day of January; the tests here pass 1 and 2.
DateTime Day(int d) {
  return *DateTime::FromParts(2024, 1, d);
}

// Built once on the first call and returned by reference, so the loop variable may refer into it.
// A row belongs here only if a larger v sorts later in the ascending type and equal v gives equal
// keys; keys with their own rules have separate tests below.
const std::vector<KeyCase>& PlainCases() {
  static const std::vector<KeyCase> cases = {
      {SortProcessType::CharaGetTimeAsc, "get time",
       [](CharaDataEx& c, int32_t v) { c._get_time = Day(v); }},
      {SortProcessType::CharaNameAsc, "name",
       [](CharaDataEx& c, int32_t v) {
         // The card holds its master row through a pointer to const, so the cast is needed to
         // write the reading that the name key uses. Value 1 gives "b" and 2 gives "c".
         std::const_pointer_cast<CharaDataM>(c._charaDataM)->_ruby =
             std::string(1, static_cast<char>('a' + v));
       }},
      {SortProcessType::CharaFavoriteAsc, "favorite",
       [](CharaDataEx& c, int32_t v) { c._favorite = v; }},
      {SortProcessType::CharaLevelAsc, "level (exp)",
       [](CharaDataEx& c, int32_t v) { c._exp = v; }},
      {SortProcessType::CharaRarityAsc, "rarity", [](CharaDataEx& c, int32_t v) { c._rarity = v; }},
      {SortProcessType::CharaShootAsc, "shoot", [](CharaDataEx& c, int32_t v) { c._param[0] = v; }},
      {SortProcessType::CharaDribbleAsc, "dribble",
       [](CharaDataEx& c, int32_t v) { c._param[1] = v; }},
      {SortProcessType::CharaPassAsc, "pass", [](CharaDataEx& c, int32_t v) { c._param[2] = v; }},
      {SortProcessType::CharaDefenseAsc, "technic",
       [](CharaDataEx& c, int32_t v) { c._param[3] = v; }},
      {SortProcessType::CharaStaminaAsc, "stamina",
       [](CharaDataEx& c, int32_t v) { c._param[4] = v; }},
      {SortProcessType::CharaGameNumAsc, "games",
       [](CharaDataEx& c, int32_t v) { c._exhibition_game = v; }},
      {SortProcessType::CharaGoalNumAsc, "goals",
       [](CharaDataEx& c, int32_t v) { c._league_get_point = v; }},
      {SortProcessType::CharaCompanyAsc, "company",
       [](CharaDataEx& c, int32_t v) { c._param[6] = v; }},
      {SortProcessType::CharaStadiumAsc, "stadium",
       [](CharaDataEx& c, int32_t v) { c._param[7] = v; }},
      {SortProcessType::CharaClubhouseAsc, "clubhouse",
       [](CharaDataEx& c, int32_t v) { c._param[8] = v; }},
      {SortProcessType::CostumeGetTimeAsc, "costume time",
       [](CharaDataEx& c, int32_t v) {
         // A new costume object for each call keeps the dates of the two compared cards
         // independent.
         auto costume = std::make_shared<StdChara::AppearanceUserData>();
         costume->_get_time = Day(v);
         c._appearance_data["0000"] = costume;
       }},
  };
  return cases;
}

// Looks the comparator up and calls it. EXPECT_NE records a failure but does not return, so the
// conditional keeps a missing function from being called. Exceptions thrown by the comparator pass
// through, which the EXPECT_THROW checks rely on.
int32_t Compare(SortProcessType type, const Card& a, const Card& b) {
  const auto func = GetSortFuncByProcessType(static_cast<int32_t>(type));
  EXPECT_NE(func, nullptr) << static_cast<int32_t>(type);
  return func ? func(a, b) : 0;
}
// Relies on each descending type having the value right after its ascending one, as 102 follows
// 101. Don't use it for 6001, which has no partner at 6002.
SortProcessType Desc(SortProcessType asc) {
  return static_cast<SortProcessType>(static_cast<int32_t>(asc) + 1);
}

// Checks signs, not magnitudes, and tries both argument orders so that a comparator with a fixed
// sign cannot pass.
TEST(CharaComparators, PlainKeysOrderBothWaysAndBreakTiesBySortId) {
  for (const KeyCase& c : PlainCases()) {
    // All rows run through the same assertions, so the key's name is attached to each failure
    // message.
    SCOPED_TRACE(c.name);
    // 3005 is a PLAYER heroine (105005), 50 an NPC (400050).
    Card low = MakeCard(3005), high = MakeCard(50);
    c.set(*low, 1);
    c.set(*high, 2);
    EXPECT_LT(Compare(c.asc, low, high), 0);
    EXPECT_GT(Compare(c.asc, high, low), 0);
    EXPECT_GT(Compare(Desc(c.asc), low, high), 0);
    EXPECT_LT(Compare(Desc(c.asc), high, low), 0);
    // Equal keys: the PLAYER heroine's lower sort id goes first ascending, last descending.
    Card player = MakeCard(3005), npc = MakeCard(50);
    // With the key equal on both sides, only the sort id can produce the signs expected below.
    c.set(*player, 1);
    c.set(*npc, 1);
    EXPECT_LT(Compare(c.asc, player, npc), 0);
    EXPECT_GT(Compare(Desc(c.asc), player, npc), 0);
    // A card compared with itself must give 0, since a sort needs an order that never puts an
    // element before itself.
    EXPECT_EQ(Compare(c.asc, player, player), 0);
  }
}

// Experience and level are set against each other: a has 10 experience at level 50, b has 20 at
// level 1. Only a comparator that ignores _lv puts a first.
TEST(CharaComparators, LevelReadsExperienceOnly) {
  Card a = MakeCard(3001), b = MakeCard(3002);
  a->_exp = 10;
  a->_lv = 50;
  b->_exp = 20;
  b->_lv = 1;
  EXPECT_LT(Compare(SortProcessType::CharaLevelAsc, a, b), 0);
}

// The number of entries in _appearance_data is compared first. On equal counts the favour of the
// "0000" costume decides, and there the higher value goes first even in the ascending type.
TEST(CharaComparators, CostumeCountThenHigherBaseFavourFirst) {
  auto costume = [](int favor) {
    auto c = std::make_shared<StdChara::AppearanceUserData>();
    c->_favor = favor;
    return c;
  };
  Card a = MakeCard(3001), b = MakeCard(3002), c = MakeCard(3003);
  // Three entries each make the counts of a and b equal, which brings the favour into play.
  for (const char* key : {"0000", "0101", "0102"}) {
    a->_appearance_data[key] = costume(50);
    b->_appearance_data[key] = costume(80);
  }
  c->_appearance_data["0000"] = costume(99);
  EXPECT_LT(Compare(SortProcessType::CostumeNumAsc, b, a), 0);  // favour 80 before 50
  EXPECT_GT(Compare(SortProcessType::CostumeNumAsc, a, c), 0);  // more costumes after
  // Three costumes against one: the count alone settles this pair, so the descending type puts a
  // first.
  EXPECT_LT(Compare(SortProcessType::CostumeNumDesc, a, c), 0);
  // Equal counts without the base costume: the comparator fails.
  Card d = MakeCard(3004), e = MakeCard(3005);
  EXPECT_THROW(Compare(SortProcessType::CostumeNumAsc, d, e),
               SortProcessUtility::MissingValueError);
}

TEST(CharaComparators, CostumeTimeWithoutCostumesIsTheYear2000) {
  Card none = MakeCard(3001), old = MakeCard(3002);
  auto costume = std::make_shared<StdChara::AppearanceUserData>();
  // This date lies before 1 January 2000 on purpose. Compared as it stands, it would put old ahead
  // of none in the ascending order and the check below would fail.
  costume->_get_time = *DateTime::FromParts(1999, 5, 1);
  old->_appearance_data["0000"] = costume;
  // Both count as 1 January 2000: the sort id decides.
  EXPECT_LT(Compare(SortProcessType::CostumeGetTimeAsc, none, old), 0);
}

// The rank comes from the installed hook's answer for the card. The hooks are shared state outside
// the test, so they are replaced twice here and emptied at the end.
TEST(CharaComparators, AffiliationFreeThenStaffAscendingAndReversedDescending) {
  SortFilter::SortFilterHooks hooks;
  // Type 2 leads to rank 202 and -1, in no club deck, to rank 999. Only man id 30020 gets type 2,
  // and card 3002 is the one expected to hit it.
  hooks.charaManageType = [](int32_t man_id) -> std::optional<int32_t> {
    return man_id == 30020 ? 2 : -1;
  };
  SortFilter::SortFilterHooks::Install(hooks);
  Card free_card = MakeCard(3001), clubhouse = MakeCard(3002);
  EXPECT_EQ(SortProcessUtility::SortChk_CharaAffiliationSub(*free_card), 999);
  EXPECT_EQ(SortProcessUtility::SortChk_CharaAffiliationSub(*clubhouse), 202);
  // Rank 999 comes before 202 in the ascending type, so this family does not simply order by
  // growing rank.
  EXPECT_LT(Compare(SortProcessType::CharaAffiliationAsc, free_card, clubhouse), 0);
  EXPECT_GT(Compare(SortProcessType::CharaAffiliationDesc, free_card, clubhouse), 0);
  // Equal ranks: descending sort id in the ascending member.
  Card other_free = MakeCard(3003);
  // Both cards rank 999, and 3003 goes ahead of 3001, the opposite of the tie rule of the plain
  // keys.
  EXPECT_GT(Compare(SortProcessType::CharaAffiliationAsc, free_card, other_free), 0);
  // Club data not loaded: the rank fails for a card in no deck.
  hooks.charaManageType = [](int32_t) -> std::optional<int32_t> { return std::nullopt; };
  SortFilter::SortFilterHooks::Install(hooks);
  // No answer differs from the answer -1: -1 means free and ranks 999, while nullopt raises an
  // error instead of being taken for free.
  EXPECT_THROW(SortProcessUtility::SortChk_CharaAffiliationSub(*free_card),
               SortProcessUtility::NullObjectError);
  // Empty hooks are put back so that later tests don't run against this test's stub.
  SortFilter::SortFilterHooks::Install({});
}

// Cards that have the skill kind are ordered by its value, and those without it follow them in
// both directions.
TEST(CharaComparators, BestSkillKeepsCardsLackingTheKindLastBothWays) {
  Card strong = MakeCard(3001), weak = MakeCard(3002), none_a = MakeCard(3003),
       none_b = MakeCard(3004);
  // Key 2 is the skill kind that the shoot types read.
  strong->_highSkillValDic = std::map<int32_t, float>{{2, 5.0f}};
  weak->_highSkillValDic = std::map<int32_t, float>{{2, 1.0f}};
  none_a->_highSkillValDic = std::map<int32_t, float>{};
  // A stored value of 0 counts as lacking the kind, just like the missing entry of none_a.
  none_b->_highSkillValDic = std::map<int32_t, float>{{2, 0.0f}};
  const auto asc = SortProcessType::CharaHaveSkill_ShootAsc;
  const auto desc = SortProcessType::CharaHaveSkill_ShootDesc;
  EXPECT_LT(Compare(asc, weak, strong), 0);
  EXPECT_LT(Compare(desc, strong, weak), 0);
  // A descending type that merely negated the ascending result would move the lacking cards to the
  // front, so both types are checked.
  for (auto type : {asc, desc}) {
    EXPECT_LT(Compare(type, weak, none_a), 0);
    EXPECT_GT(Compare(type, none_a, strong), 0);
  }
  // Among cards lacking it: ascending sort id ascending, descending sort id descending.
  EXPECT_LT(Compare(asc, none_a, none_b), 0);
  EXPECT_GT(Compare(desc, none_a, none_b), 0);
}

// For two NPC cards the condition step reports a tie, and the sort id then puts 10 before 20.
TEST(CharaComparators, ConditionComparesOnlyPlayerHeroines) {
  Card npc_a = MakeCard(10), npc_b = MakeCard(20);
  EXPECT_EQ(SortProcessUtility::SortChk_CharaConditionSub(npc_a, npc_b), 0);
  EXPECT_LT(Compare(SortProcessType::CharaConditionAsc, npc_a, npc_b), 0);
}

TEST(CharaComparators, WrongKindOrNullFails) {
  Card card = MakeCard(3001);
  // An object that has the card type but holds no card, unlike text, which holds a value of
  // another type. The two raise different errors.
  const SortFilterObject null_card = Card();
  const SortFilterObject text = std::make_shared<std::string>("x");
  EXPECT_THROW(Compare(SortProcessType::CharaLevelAsc, card, Card()),
               SortProcessUtility::NullObjectError);
  // Compare() accepts only cards, so the function is fetched here and called directly to pass it
  // an object of another kind.
  const auto func = GetSortFuncByProcessType(101);
  EXPECT_THROW(func(card, text), SortProcessUtility::InvalidCastError);
  EXPECT_THROW(func(null_card, card), SortProcessUtility::NullObjectError);
}

// Walks the whole value range instead of a list, so a function registered under an unknown value
// is caught as well. Asking twice must give the same function.
TEST(SortProcessUtility, LookupGivesOneFunctionPerMemberAndNoneElsewhere) {
  int found = 0;
  for (int32_t v = -5; v < 9000; ++v) {
    const auto func = GetSortFuncByProcessType(v);
    if (!func) continue;
    ++found;
    EXPECT_TRUE(SortProcessUtility::IsSortProcessType(v)) << v;
    EXPECT_EQ(func, GetSortFuncByProcessType(v));
  }
  // The next test counts the same number of members by IsSortProcessType, so no type is left
  // without a function.
  EXPECT_EQ(found, 149);  // every sort process type has its comparison
  for (int32_t v : {0, 13, 121, 6002, 9001, -1}) {
    EXPECT_EQ(GetSortFuncByProcessType(v), nullptr) << v;
    EXPECT_FALSE(SortProcessUtility::IsSortProcessType(v)) << v;
  }
  EXPECT_EQ(SortProcessUtility::SortProcessTypeName(12), "CharaAffiliationDesc");
  EXPECT_EQ(SortProcessUtility::SortProcessTypeName(8108), "AbilityParamUp_DefenseDesc");
  // A value without a member is named by its own number, not by an empty string.
  EXPECT_EQ(SortProcessUtility::SortProcessTypeName(13), "13");
}

// Guards the numbering that Desc() depends on.
TEST(SortProcessUtility, EveryAscendingValueIsOddWithItsPartnerNext) {
  int members = 0;
  for (int32_t v = 1; v < 9000; ++v) {
    if (!SortProcessUtility::IsSortProcessType(v)) continue;
    ++members;
    const std::string name = SortProcessUtility::SortProcessTypeName(v);
    // Type 6001 is odd but stands alone, so it is left out of the partner check. Even members are
    // counted without a check of their names.
    if (v % 2 == 1 && v != 6001) {
      EXPECT_TRUE(name.ends_with("Asc")) << name;
      EXPECT_TRUE(SortProcessUtility::IsSortProcessType(v + 1)) << v;
    }
  }
  EXPECT_EQ(members, 149);
  EXPECT_FALSE(SortProcessUtility::IsSortProcessType(6002));
}

}  // namespace
