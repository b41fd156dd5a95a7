// The ability masters: condition texts, the offers a card gets with their duplicate rule, the
// games and goals conditions, the trust an ability needs.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chara/growth/ability/AbilityMasters.h"
#include "data/ability/AbilityData.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using Chara::Appearance::Ability::AbilityDataM;
using charatest::Table;

// The defaults make a parameter-up row, category 3, without conditions, so a test spells out only
// what it is about.
Dict Row(int32_t id, int32_t type, int32_t target, int32_t skill, int32_t favor,
         const std::string& conditions = "", int32_t category = 3) {
  return Dict{{"ability_id", id},
              {"target_type", type},
              {"target_id", target},
              {"skill_id", skill},
              {"skill_category", category},
              {"need_favor_num", favor},
              {"condition_list", conditions}};
}

std::vector<int32_t> Ids(const std::vector<AbilityDataMManager::Row>& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->AbilityId);
  return ids;
}

// Conditions are split at "|" and each piece at "," into id and value. Empty pieces are skipped,
// and a third part, as in "2,7,9", is ignored.
TEST(AbilityMasters, ConditionTexts) {
  struct Case {
    std::string text;
    std::vector<std::pair<int32_t, int32_t>> conditions;
  } cases[] = {
      {"", {}},
      {"1,10|", {{1, 10}}},
      {"1,30|2,5", {{1, 30}, {2, 5}}},
      {"3|2,5", {{2, 5}}},       // a piece of one part is skipped
      {"1,10|1,20", {{1, 10}}},  // a repeated id keeps its first value
      {"||2,7,9", {{2, 7}}},
  };
  for (const Case& c : cases) {
    AbilityDataMManager masters;
    masters.Init(Table({Row(1, 0, 0, 700, 10, c.text)}));
    // The row itself has to survive an incomplete condition piece: only the piece is dropped.
    ASSERT_EQ(masters.AbilityDataMList().size(), 1u) << c.text;
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& k : masters.AbilityDataMList()[0]->ConditionList)
      got.emplace_back(k._id, k._value);
    EXPECT_EQ(got, c.conditions) << c.text;
  }
}

TEST(AbilityMasters, AFailingRowEndsTheTableWithTheRowsBefore) {
  AbilityDataMManager masters;
  // An id that is not a number, unlike a piece that is too short, fails its row. Reading stops
  // there, so row 3 is lost although it is well formed.
  masters.Init(Table({Row(1, 0, 0, 700, 10), Row(2, 0, 0, 701, 10, "x,1"), Row(3, 0, 0, 702, 10)}));
  EXPECT_EQ(Ids(masters.AbilityDataMList()), (std::vector<int32_t>{1}));
  AbilityDataMManager absent;
  absent.Init();  // no install file
  EXPECT_TRUE(absent.AbilityDataMList().empty());
  EXPECT_EQ(absent.GetAbilityDataM_AppearanceDefault(), nullptr);
}

TEST(AbilityMasters, OffersOfACardSkipRepeatsOfEarlierOffers) {
  AbilityDataMManager masters;
  // Offers are gathered from everyone's rows, then the heroine's, then those of the card's proper
  // ids. A row of the later groups is dropped when an earlier offer has the same skill, category,
  // trust and conditions. Row 8 is a repeat of row 4 in this way, both asking 120 for skill 700.
  masters.Init(Table({
      Row(1, 0, 0, 700, 100, "1,10"),
      Row(2, 0, 0, 700, 100, "1,10"),     // everyone's repeats stay
      Row(3, 2, 3001, 700, 100, "1,10"),  // the heroine's repeat of 1 is skipped
      Row(4, 2, 3001, 700, 120, "1,10"),  // differs in trust only: offered
      Row(5, 2, 9999, 705, 100),          // another heroine's
      Row(6, 1, 7, 706, 100),
      Row(7, 1, 2, 707, 100),
      Row(8, 1, 7, 700, 120, "1,10"),  // repeats 4
      Row(9, 3, 0, 0, 50, "", 0),
  }));
  StdChara::CharaDataEx card;
  card._chara_id = 3001;
  // The order of this list decides the order of the offers: id 2 brings row 7 before id 7 brings
  // row 6.
  card._properIdList = {2, 7};
  EXPECT_EQ(Ids(masters.GetAbilityDataMListByCharaDataEx_NotAppearance(card)),
            (std::vector<int32_t>{1, 2, 4, 7, 6}));
  // The key joins skill, category, trust and condition text. Category 3 is written by name, a
  // category without a name by its number, such as 42, and missing conditions leave the last part
  // empty.
  EXPECT_EQ(AbilityDataMManager::CalcDuplicateCheckKey(*masters.AbilityDataMList()[0]),
            "700|PARAM_UP|100|1,10");
  EXPECT_EQ(AbilityDataMManager::CalcDuplicateCheckKey(AbilityDataM{5, 0, 0, 0, 42, 7, "", {}}),
            "5|42|7|");
  // The default row for costumes is the one of type 3 with target 0. It never appears among the
  // offers above.
  EXPECT_EQ(masters.GetAbilityDataM_AppearanceDefault()->AbilityId, 9);
  EXPECT_EQ(masters.GetAbilityDataMListByTarget(AbilityDataMManager::TargetType::Chara, 3001)
                .front()
                .get(),
            masters.AbilityDataMList()[2].get())
      << "lookups share the rows";
}

TEST(AbilityMasters, GamesAndGoalsConditions) {
  // `now` is what the call reports as the card's current count for each kind of condition. In
  // "2,5|1,1" the first condition already fails, yet the games are still reported, so judging must
  // not stop early.
  struct Case {
    std::string conditions;
    bool satisfied;
    std::map<int32_t, int32_t> now;
  } cases[] = {
      {"", true, {}},
      {"1,15", true, {{1, 15}}},
      {"1,16", false, {{1, 15}}},
      {"1,15|2,4", true, {{1, 15}, {2, 4}}},
      {"2,5|1,1", false, {{1, 15}, {2, 4}}},
      {"9,1000|1,15", true, {{1, 15}}},  // an unknown kind is not judged
  };
  StdChara::CharaDataEx card;
  // Both counts are sums over league and exhibition: 12 + 3 = 15 games for kind 1, and 1 + 3 = 4
  // goals for kind 2. A value equal to the count is enough.
  card._league_game = 12;
  card._exhibition_game = 3;
  card._league_get_point = 1;
  card._exhibition_get_point = 3;
  for (const Case& c : cases) {
    AbilityDataMManager masters;
    masters.Init(Table({Row(1, 0, 0, 700, 10, c.conditions)}));
    // The map starts with a stray entry, which must be gone afterwards: the call clears it before
    // filling it.
    std::map<int32_t, int32_t> now{{5, 5}};
    EXPECT_EQ(
        AbilityConditionUtility::CalcSatisfyParamUpSkill(*masters.AbilityDataMList()[0], card, now),
        c.satisfied)
        << c.conditions;
    EXPECT_EQ(now, c.now) << c.conditions;
  }
}

TEST(AbilityMasters, ConditionRowsFollowTheAbilitysOrder) {
  AbilityConditionDataMManager conditions;
  conditions.Init(Table({Dict{{"condition_id", 1}, {"name", "Games"}},
                         Dict{{"condition_id", 2}, {"name", "Goals"}}}));
  AbilityDataM row;
  // The result follows this order and not the table's, so Goals comes before Games. Id 7 has no
  // row and is passed over.
  row.ConditionList = {{2, 5}, {7, 1}, {1, 30}};
  std::vector<std::string> names;
  for (const auto& c : conditions.GetAbilityConditionDataMListByAbilityDataM(row))
    names.push_back(c->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Goals", "Games"}));
}

TEST(AbilityMasters, TrustNeededToEquip) {
  using namespace Chara::Appearance::Ability;
  // Positional values: skill, ability id, target type, target, category, trust, condition text and
  // conditions. Target 0 makes this the default row, while the next one names a single costume.
  auto default_row = std::make_shared<AbilityDataM>(AbilityDataM{0, 1, 3, 0, 0, 100, "", {}});
  auto own_row = std::make_shared<AbilityDataM>(AbilityDataM{0, 2, 3, 30010102, 0, 100, "", {}});
  auto lender = std::make_shared<CharaAppearanceDataM>();
  // `val` is the lent skill's factor. The default row multiplies its trust by it, 100 x 1.23 =
  // 123, while a costume's own row ignores it and stays at 100. Without a factor the default row
  // asks for 0.
  struct Case {
    std::shared_ptr<AbilityDataM> row;
    std::optional<float> val;
    int32_t need;
  } cases[] = {
      {default_row, 1.23f, 123},
      {default_row, 1.5f, 150},
      {own_row, 1.23f, 100},
      {default_row, std::nullopt, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActiveSkillAbilityData(c.row, lender, c.val).GetNeedFavorNum(), c.need);
  StdChara::CharaDataEx card;
  auto base = std::make_shared<StdChara::AppearanceUserData>();
  // The trust compared is that of costume "0000", whichever costume lends the skill.
  card._appearance_data["0000"] = base;
  const ActiveSkillAbilityData ability(default_row, lender, 1.23f);
  // Equipping has to leave 500 trust behind: 123 + 500 = 623 passes and 622 does not. The
  // parameter-up ability below follows the same rule, with 100 + 500 = 600.
  base->_favor = 623;
  EXPECT_TRUE(ability.IsSatisfyFavor(card));
  base->_favor = 622;
  EXPECT_FALSE(ability.IsSatisfyFavor(card));
  const ParamUpSkillAbilityData param_up(own_row);
  base->_favor = 600;
  EXPECT_TRUE(param_up.IsSatisfyFavor(card));
  EXPECT_EQ(param_up.GetSkillId(), 0);
}

}  // namespace
