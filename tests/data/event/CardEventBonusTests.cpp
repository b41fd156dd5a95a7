/*
 * Checks how a card's event bonus is worked out from event rows, learned skills and a league hook.
 * The fixture opens three events, joins two of them and gives the card costume "0000"; each test
 * then adds special rows and asks CharaEventBonus for the result. Rates are percentages with 100
 * as the base, so 150 is worth 50. The event table lives in a singleton, so rows from one case
 * stay until the instance is freed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/skill/SkillData.h"
#include "tests/data/event/EventTestRows.h"

namespace {

using eventtest::EventRow;
using GameLib::EventCharaDataMgr;
using StdChara::CharaDataEx;
using StdChara::CharaEventBonus;

constexpr int32_t kEventPt = 1;  // CHARA_SPECIAL_TYPE_EVENT_PT by default

// The packed id joins the card's character id and a four-digit costume: 30010102 is character 3001
// in costume "0102".
Dict SpecialRow(int32_t packed_id, int32_t event_id, int32_t type, int32_t param) {
  return Dict{{"chara_id", Value(packed_id)},
              {"event_id", Value(event_id)},
              {"type", Value(type)},
              {"param", Value(param)}};
}

// A learned skill of the given category with an event bonus.
StdChara::CharaSkillData Learned(int32_t category, int32_t event_id, int32_t event_bonus) {
  Dict row{{"skill_id", Value(100)},
           {"skill_category", Value(category)},
           {"param_shoot", Value(1)},
           {"param_dribble", Value(1)},
           {"param_pass", Value(1)},
           {"param_technic", Value(1)},
           {"skill_lv", Value(1)},
           {"skill_type", Value(0)},
           {"val", Value(1000)},
           {"cost", Value(1)},
           {"param_event_id", Value(event_id)},
           {"param_event", Value(event_bonus)}};
  ReadStatus status;
  StdChara::CharaSkillData learned;
  // The learned entry carries the same id 100 as the row from which its skill record is made.
  learned._skill_id = 100;
  learned._skillData = SkillData::CreateSkillData(&row, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return learned;
}

class CardEventBonus : public eventtest::EventFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, as the master rows and the joined events are placed on top
    // of it.
    EventFixture::SetUp();
    // Events 1 and 2 open and joined; 3 open in the master but not joined.
    SetMaster({EventRow(1, 1), EventRow(2, 1), EventRow(3, 1)});
    ASSERT_TRUE(Events()->SetData2("0\t1,0,0,0,0|2,0,0,0,0"));
    card._chara_id = 3001;
    card._rarity = 5;
    Own("0000");
  }
  void TearDown() override {
    // The league hook is static and may hold references to a test's locals, so it must not outlive
    // the test.
    CharaEventBonus::SetLeagueCharaBonus(nullptr);
    EventFixture::TearDown();
  }
  void Own(const std::string& appearance) {
    card._appearance_data[appearance] = std::make_shared<StdChara::AppearanceUserData>();
  }
  // Numbers the rows "0", "1" and so on to form a table. A failed ASSERT in here leaves only this
  // helper, not the calling test.
  static void AddRows(std::initializer_list<Dict> rows) {
    Dict table;
    int i = 0;
    for (const Dict& row : rows) table.Set(std::to_string(i++), Value(row));
    ASSERT_TRUE(EventCharaDataMgr::GetInstance()->SetEventCharaData(table).ok());
  }
  // Sums the card's bonus with neither optional filter set; the flag decides whether other owned
  // costumes are looked at.
  int32_t Total(bool possession_check) const {
    return CharaEventBonus::GetSpecialTotalParam(card, std::nullopt, std::nullopt,
                                                 possession_check);
  }

  CharaDataEx card;
};

TEST_F(CardEventBonus, OtherCostumeCountsAtTheAdjustedRateOnlyWhenOwned) {
  AddRows({SpecialRow(30010102, 1, kEventPt, 150)});
  Own("0102");
  const auto with_check = CharaEventBonus::GetSpecialParam(card, std::nullopt, std::nullopt, true);
  ASSERT_TRUE(with_check.contains(1));
  // The row gives 150 for costume "0102", which the card owns but does not wear. Half of the 50
  // above the base counts, so the rate is 125 and the total 25.
  EXPECT_EQ(with_check.at(1).at(kEventPt), 125);
  EXPECT_EQ(Total(true), 25);
  EXPECT_TRUE(CharaEventBonus::GetSpecialParam(card, std::nullopt, std::nullopt, false).empty());
  EXPECT_EQ(Total(false), 0);

  card._appearance_data.erase("0102");
  const auto not_owned = CharaEventBonus::GetSpecialParam(card, std::nullopt, std::nullopt, true);
  // Event 1 is still listed for a costume that is not owned, but without any rate under it.
  EXPECT_TRUE(not_owned.at(1).empty());
  EXPECT_EQ(Total(true), 0);
}

TEST_F(CardEventBonus, CurrentCostumeCountsWithoutOwningCheck) {
  AddRows({SpecialRow(30010000, 1, kEventPt, 150)});
  // Even with no owned costumes on record, the row for the worn costume pays its full 50.
  card._appearance_data.clear();
  EXPECT_EQ(Total(false), 50);
  EXPECT_EQ(Total(true), 50);
}

TEST_F(CardEventBonus, EventPointBonusBounds) {
  struct Case {
    int32_t event_id, param, bonus;
  };
  // The bonus is the part above 100, held between 0 and 999: 99 gives 0 instead of -1, and 1500
  // gives 999 instead of 1400. Event 3 would give 300 but is not joined.
  const std::vector<Case> cases = {
      {1, 100, 0}, {1, 99, 0}, {1, 101, 1}, {1, 1500, 999}, {3, 400, 0},  // 3: not joined
  };
  for (const Case& c : cases) {
    // Drops the previous case's rows, which would otherwise still be in the table.
    EventCharaDataMgr::FreeInstance();
    AddRows({SpecialRow(30010000, c.event_id, kEventPt, c.param)});
    EXPECT_EQ(Total(false), c.bonus) << c.event_id << " " << c.param;
  }
}

TEST_F(CardEventBonus, SkillShareOfTheEvent) {
  struct Case {
    std::vector<StdChara::CharaSkillData> skills;
    int32_t share;
  };
  StdChara::CharaSkillData empty_entry;  // skill id -1, no record
  // Matching skills are added first and divided by 100 afterwards: 250 + 160 = 410 gives 4, while
  // dividing each one would give 3. Other events and the categories 0 and 3 do not count. A
  // negative sum comes back undivided, and an entry without a skill record is skipped.
  const std::vector<Case> cases = {
      {{}, 0},
      {{Learned(1, 1, 250), Learned(1, 1, 160)}, 4},
      {{Learned(1, 1, 99)}, 0},
      {{Learned(1, 2, 500), Learned(1, -1, 500), Learned(0, 1, 500), Learned(3, 1, 500)}, 0},
      {{Learned(1, 1, -40), empty_entry}, -40},
  };
  for (const Case& c : cases) {
    card._lern_skill = c.skills;
    EXPECT_EQ(CharaEventBonus::GetSpecialParam_fromSkill(card, 1), c.share) << c.skills.size();
  }
}

TEST_F(CardEventBonus, SkillShareAddsBeforeTheCap) {
  AddRows({SpecialRow(30010000, 1, kEventPt, 150)});
  card._lern_skill = {Learned(1, 1, 450)};
  // The row gives 50 and the skill 450 / 100 = 4, which makes 54.
  EXPECT_EQ(Total(false), 54);
  EventCharaDataMgr::FreeInstance();
  AddRows({SpecialRow(30010000, 1, kEventPt, 1098)});  // 998 + 4
  EXPECT_EQ(Total(false), 999);
  const int32_t huge = std::numeric_limits<int32_t>::max();
  // The two values add up to 4294967294, more than an int32_t holds, so the sum needs a wider type
  // before the cap is applied.
  card._lern_skill = {Learned(1, 1, huge), Learned(1, 1, huge)};
  EXPECT_EQ(Total(false), 999) << "sums beyond 32 bits stay bounded";
}

TEST_F(CardEventBonus, EventPeriodOfTheCurrentOrAnAskedCostume) {
  AddRows({SpecialRow(30010000, 1, kEventPt, 150), SpecialRow(30010000, 2, 2, 120),
           SpecialRow(30010305, 2, kEventPt, 150)});
  // With -1 for both costume numbers the worn costume "0000" is used; asking for 3 and 5 selects
  // "0305", which has a row for event 2 alone.
  const auto current = CharaEventBonus::GetEventPeriod(card, std::nullopt, std::nullopt, -1, -1);
  ASSERT_EQ(current.size(), 2u);
  EXPECT_TRUE(current.at(1).at(kEventPt));
  EXPECT_TRUE(current.at(2).at(2));
  const auto asked = CharaEventBonus::GetEventPeriod(card, std::nullopt, std::nullopt, 3, 5);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked.at(2).at(kEventPt));

  // Either list narrows the match: event 2 has a row, event 7 has none, and 9 in the other list
  // matches nothing.
  EXPECT_TRUE(CharaEventBonus::IsEventPeriod(card, std::vector<int32_t>{2}, std::nullopt, -1, -1));
  EXPECT_FALSE(CharaEventBonus::IsEventPeriod(card, std::vector<int32_t>{7}, std::nullopt, -1, -1));
  EXPECT_FALSE(CharaEventBonus::IsEventPeriod(card, std::nullopt, std::vector<int32_t>{9}, -1, -1));
}

TEST_F(CardEventBonus, LeagueMatchBonus) {
  AddRows({SpecialRow(30010000, 1, kEventPt, 180), SpecialRow(30010000, 2, kEventPt, 130)});
  using Row = GameLib::EventDataMgr::LeagueEventRow;
  // Only league 20 has a row, and it leads to event 2; any other league id finds no event.
  GameLib::EventDataMgr::SetLeagueRowLookups(nullptr, [](int32_t id) -> std::optional<Row> {
    if (id == 20) return Row{1, 2};
    return std::nullopt;
  });
  // No event has id 0 here, so a value still at 0 shows that the league hook was not called.
  int32_t asked_event = 0;
  CharaEventBonus::SetLeagueCharaBonus([&](int32_t event_id, int32_t league_type, int32_t league_id,
                                           int32_t division_id, const CharaDataEx& asked) {
    asked_event = event_id;
    EXPECT_EQ(league_type, 0);
    EXPECT_EQ(league_id, 20);
    EXPECT_EQ(division_id, 3);
    // Comparing addresses requires the hook to receive the fixture's own card and not a copy.
    EXPECT_EQ(&asked, &card);
    return 7;
  });
  EXPECT_EQ(CharaEventBonus::GetCalcCharaSpVal(card, 1, -1, 20, 3), 80) << "no league bonus";
  EXPECT_EQ(asked_event, 0);
  // No event is named, so the league's event 2 is used: 130 gives 30, and the hook adds 7 to make
  // 37. Naming event 1 above gave 80 without asking the hook.
  EXPECT_EQ(CharaEventBonus::GetCalcCharaSpVal(card, 0, 0, 20, 3), 37) << "the league's event 2";
  EXPECT_EQ(asked_event, 2);
  EXPECT_EQ(CharaEventBonus::GetCalcCharaSpVal(card, 0, 0, 21, 3), 0) << "no event league";
  EXPECT_EQ(CharaEventBonus::GetCalcCharaSpVal(card, 3, -1, 20, 3), 0) << "event not joined";
}

}  // namespace
