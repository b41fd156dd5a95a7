/*
 * Checks the bonus a heroine brings to events, from the raw rows up to the event point total.
 * EventCharaDataMgr holds rows that tie a heroine and costume to an event, and its lookup returns
 * only rows of events that are active for the player. The fixture therefore sets the clock, the
 * event master and the player's entries before rows are added. CharaMasterData builds on that
 * lookup: GetSpecialParam gives values by event and type, and GetSpecialTotalParam gives the event
 * point bonus. The last tests read the heroine master rows themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/chara/CharaMasterData.h"
#include "data/event/EventCharaData.h"
#include "data/master/MasterTables.h"
#include "tests/data/event/EventTestRows.h"

namespace {

using eventtest::EventRow;
using GameLib::CharaMasterData;
using GameLib::EventCharaData;
using GameLib::EventCharaDataMgr;

constexpr int32_t kEventPt = 1;  // CHARA_SPECIAL_TYPE_EVENT_PT by default
// The bare heroine id. Event rows may carry it packed with two digits of pose and two of costume,
// as in 30010102.
constexpr int32_t kHeroine = 3001;

Dict SpecialRow(int32_t packed_id, int32_t event_id, int32_t type, int32_t param,
                const char* param_rarity = nullptr) {
  Dict row{{"chara_id", Value(std::to_string(packed_id))},
           {"event_id", Value(event_id)},
           {"type", Value(type)},
           {"param", Value(param)}};
  // The key is left out when no text is given, so such rows also cover a missing param_rarity.
  if (param_rarity) row.Set("param_rarity", Value(param_rarity));
  return row;
}

class HeroineEventBonus : public eventtest::EventFixture {
 protected:
  void SetUp() override {
    EventFixture::SetUp();
    // Events 1 and 2 open now, 3 tomorrow.
    SetMaster({EventRow(1, 1), EventRow(2, 1), EventRow(3, 1, "2024-05-02")});
    // Has to follow SetMaster, because entries without a master row would be left out. All three
    // events are joined, so only the clock keeps event 3 from counting.
    ASSERT_TRUE(Events()->SetData2("0\t1,0,0,0,0|2,0,0,0,0|3,0,0,0,0"));
  }
  static void AddRows(std::initializer_list<Dict> rows) {
    Dict table;
    int i = 0;
    for (const Dict& row : rows) table.Set(std::to_string(i++), Value(row));
    ASSERT_TRUE(EventCharaDataMgr::GetInstance()->SetEventCharaData(table).ok());
  }
  static CharaMasterData Heroine() {
    CharaMasterData master;
    master._chara_id = kHeroine;
    return master;
  }
};

TEST_F(HeroineEventBonus, RowUnpacksTheHeroineAndReadsRarityAdditions) {
  ReadStatus status;
  // 30010102 splits into 3001, 01 and 02. The rarity text is a list of "rarity,addition" pairs
  // separated by '|'; pieces of another shape are skipped without failing the row.
  const EventCharaData row(SpecialRow(30010102, 1, kEventPt, 120, "7,30||6,5,1|5|4,x1,2"), status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(row._chara_id, 3001);
  EXPECT_EQ(row._pose, 1);
  EXPECT_EQ(row._costume, 2);
  EXPECT_EQ(row._param_adj_value, 100.0f);
  // "6,5,1", "5" and "4,x1,2" are not pairs of two.
  EXPECT_EQ(row._param_rarity, (std::map<int32_t, int32_t>{{7, 30}}));
  // Rarity 7 adds 30 to the base of 120. Rarity 6 has no usable pair and gets the plain 120.
  EXPECT_EQ(row.GetParam(7), 150);
  EXPECT_EQ(row.GetParam(6), 120);

  // An id without the packed digits is taken as the heroine herself, with pose and costume 0.
  const EventCharaData bare(SpecialRow(3001, 1, kEventPt, 100), status);
  EXPECT_EQ(bare._pose, 0);
  EXPECT_EQ(bare._costume, 0);
  // No key is required: an empty row keeps its -1 defaults and reports no error.
  const EventCharaData none(Dict{}, status);
  EXPECT_EQ(none._chara_id, -1);
  EXPECT_EQ(none._pose, -1);
  EXPECT_EQ(none._param, -1);
  EXPECT_TRUE(status.ok());
}

TEST_F(HeroineEventBonus, RowValueWithAdjustment) {
  struct Case {
    int32_t param;
    float adjustment;
    int32_t value;
  };
  // Only the part above 100 is scaled by the percentage: 150 at 50 gives 100 + 25 = 125, and 1500
  // gives 100 + 700 = 800. Fractions are dropped, so 151 also gives 125. Values up to 100 are left
  // alone, which is why 90 stays 90 and does not become 95.
  const std::vector<Case> cases = {
      {150, 100, 150}, {150, 50, 125}, {151, 50, 125},
      {90, 50, 90},    {100, 50, 100}, {1500, 50, 800},
  };
  for (const Case& c : cases) {
    EventCharaData row;
    row._param = c.param;
    row._param_adj_value = c.adjustment;
    EXPECT_EQ(row.GetParam(1), c.value) << c.param << " at " << c.adjustment;
  }
  // The largest 32-bit number plus an addition of 50 would overflow, so the result has to stop at
  // the maximum and not wrap to a negative value.
  EventCharaData huge;
  huge._param = std::numeric_limits<int32_t>::max();
  huge._param_rarity = {{1, 50}};
  EXPECT_EQ(huge.GetParam(1), std::numeric_limits<int32_t>::max()) << "kept within 32 bits";
}

TEST_F(HeroineEventBonus, DamagedRowsFailTheLoadAndAddNothing) {
  // A rarity given twice fails the load, while a piece of the wrong shape is merely skipped.
  // Numbers must be whole, so "12.5" is refused.
  const std::vector<Dict> damaged = {
      SpecialRow(3001, 1, kEventPt, 100, "7,30|7,40"),  // rarity twice
      Dict{{"chara_id", Value("3001")}, {"param", Value("12.5")}},
      Dict{{"chara_id", Value("abc")}},
  };
  for (const Dict& row : damaged) {
    // The good row comes first and belongs to an active event, so the lookup would find it if a
    // failed load kept anything.
    Dict table{{"0", Value(SpecialRow(kHeroine, 1, kEventPt, 150))}, {"1", Value(row)}};
    EXPECT_FALSE(EventCharaDataMgr::GetInstance()->SetEventCharaData(table).ok());
    EXPECT_TRUE(
        EventCharaDataMgr::GetInstance()->GetEventCharaDataAry(kHeroine, 0, 0, true).empty());
  }
}

TEST_F(HeroineEventBonus, RowsOfOpenEventsByCostumeAndPossession) {
  AddRows({SpecialRow(30010000, 1, kEventPt, 150),    // base costume
           SpecialRow(30010102, 2, kEventPt, 150),    // costume 0102
           SpecialRow(30010000, 3, kEventPt, 200),    // event not open yet
           SpecialRow(30010000, 1, kEventPt, 170),    // same event and type: replaces
           SpecialRow(30020000, 1, kEventPt, 300)});  // another heroine
  auto mgr = EventCharaDataMgr::GetInstance();

  // With false, only rows of exactly this pose and costume count. That leaves event 1, where 170
  // has replaced 150.
  const auto exact = mgr->GetEventCharaDataAry(kHeroine, 0, 0, false);
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_EQ(exact.at(1).at(kEventPt).GetParam(1), 170);

  // With true, rows of her other costumes count too, but at 50 percent: the 150 of costume 0102
  // reads as 125. The row that matches exactly keeps 100 percent.
  const auto owned = mgr->GetEventCharaDataAry(kHeroine, 0, 0, true);
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned.begin()->first, 1) << "events in the order first met";
  EXPECT_EQ(owned.at(1).at(kEventPt)._param_adj_value, 100.0f);
  EXPECT_EQ(owned.at(2).at(kEventPt)._param_adj_value, 50.0f);
  EXPECT_EQ(owned.at(2).at(kEventPt).GetParam(1), 125);

  EXPECT_TRUE(mgr->GetEventCharaDataAry(9999, 0, 0, true).empty());
}

// The adjustment belongs to the result of one lookup: a later lookup does not change what an
// earlier result reads, and the master rows stay as loaded.
TEST_F(HeroineEventBonus, LookupsDoNotWriteIntoEachOther) {
  AddRows({SpecialRow(30010102, 2, kEventPt, 150)});
  auto mgr = EventCharaDataMgr::GetInstance();
  const auto adjusted = mgr->GetEventCharaDataAry(kHeroine, 0, 0, true);
  // Pose 1 and costume 2 match the row exactly, so it reads the full 150 between two lookups that
  // halve its excess. All three results are held at once to show that they share no adjustment.
  const auto exact = mgr->GetEventCharaDataAry(kHeroine, 1, 2, false);
  const auto adjusted_again = mgr->GetEventCharaDataAry(kHeroine, 0, 0, true);
  EXPECT_EQ(adjusted.at(2).at(kEventPt).GetParam(1), 125);
  EXPECT_EQ(exact.at(2).at(kEventPt).GetParam(1), 150);
  EXPECT_EQ(adjusted_again.at(2).at(kEventPt).GetParam(1), 125);
}

TEST_F(HeroineEventBonus, MasterRowValuesAndFilters) {
  AddRows({SpecialRow(30010000, 1, kEventPt, 150), SpecialRow(30010000, 1, 2, 110),
           SpecialRow(30010000, 2, kEventPt, 130, "5,20"), SpecialRow(30010102, 2, 2, 400)});
  const CharaMasterData master = Heroine();
  // The two empty filters let through each event and type. The leading 5 is the rarity used for
  // the additions.
  const auto all = master.GetSpecialParam(5, std::nullopt, std::nullopt, 0, 0);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.at(1).at(kEventPt), 150);
  EXPECT_EQ(all.at(1).at(2), 110);
  EXPECT_EQ(all.at(2).at(kEventPt), 150) << "rarity 5 adds 20";
  EXPECT_FALSE(all.at(2).contains(2)) << "costume 0102 is not asked for";

  // Both filters ask for 2. Event 2 has a row of type 2, but only for costume 0102, so the event
  // stays as a key with an empty map. A present event does not promise a value.
  const auto filtered =
      master.GetSpecialParam(5, std::vector<int32_t>{2}, std::vector<int32_t>{2}, 0, 0);
  ASSERT_EQ(filtered.size(), 1u);
  EXPECT_TRUE(filtered.at(2).empty());
}

TEST_F(HeroineEventBonus, EventPointBonusOfTheMasterRow) {
  struct Case {
    int32_t param;
    int32_t bonus;
  };
  // The bonus is what the value has above 100, held between 0 and 999: 250 gives 150, 90 gives 0,
  // and 1500 gives 999 instead of 1400.
  const std::vector<Case> cases = {{100, 0},   {90, 0},     {101, 1},
                                   {250, 150}, {1099, 999}, {1500, 999}};
  for (const Case& c : cases) {
    // A new manager for each case leaves just one row to count. The event master and the player's
    // entries live in other singletons and stay.
    EventCharaDataMgr::FreeInstance();
    AddRows({SpecialRow(30010000, 1, kEventPt, c.param)});
    EXPECT_EQ(Heroine().GetSpecialTotalParam(1, std::nullopt, std::nullopt, 0, 0), c.bonus)
        << c.param;
  }
}

TEST_F(HeroineEventBonus, EventPointBonusNeedsAJoinedActiveEvent) {
  // Event 1 has no event-point row, event 2 is not joined: event 4's row counts.
  SetMaster({EventRow(1, 1), EventRow(2, 1), EventRow(4, 1)});
  ASSERT_TRUE(Events()->SetData2("0\t1,0,0,0,0|4,0,0,0,0"));
  AddRows({SpecialRow(30010000, 1, 2, 300), SpecialRow(30010000, 2, kEventPt, 500),
           SpecialRow(30010000, 4, kEventPt, 140)});
  // 140 less the base of 100. Neither the 300 of another type nor the 500 of the event not joined
  // has a part in it.
  EXPECT_EQ(Heroine().GetSpecialTotalParam(1, std::nullopt, std::nullopt, 0, 0), 40);

  // The rows stay loaded, but event 4 is no longer joined and event 1 has no event point row, so
  // the bonus falls to 0.
  ASSERT_TRUE(Events()->SetData2("0\t1,0,0,0,0"));
  EXPECT_EQ(Heroine().GetSpecialTotalParam(1, std::nullopt, std::nullopt, 0, 0), 0);
}

TEST_F(HeroineEventBonus, MasterRowFromData) {
  Dict row{{"chara_id", Value(3001)}, {"name", Value("Aoi")},        {"rarity", Value(3)},
           {"shoot", Value(300)},     {"clubhouse", Value(9)},       {"max_pass", Value(800)},
           {"job_id", Value(4)},      {"nova_skill_id", Value("55")}};
  ReadStatus status;
  const CharaMasterData master(row, status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(master._chara_id, 3001);
  EXPECT_EQ(master._name, "Aoi");
  EXPECT_EQ(master._furigana, std::nullopt);
  // Each stat has a fixed key, such as 0 for shoot and 8 for clubhouse. Stats missing from the
  // data get no key at all, not a 0.
  EXPECT_EQ(master._param, (std::map<int32_t, int32_t>{{0, 300}, {8, 9}}));
  EXPECT_EQ(master._max_param, (std::map<int32_t, int32_t>{{2, 800}}));
  EXPECT_EQ(master._nova_skill_id, 55);
  // Not in the data: this flag falls back to 1, while the missing furigana and release date read
  // as no value.
  EXPECT_EQ(master._rotate_flg, 1);
  EXPECT_EQ(master._release_date, std::nullopt);

  const CharaMasterData empty;
  EXPECT_EQ(empty._chara_id, -1);
  EXPECT_EQ(empty._name, "");

  // Each round damages one key of the good row. A text is refused for chara_id although
  // nova_skill_id accepts one, and 1 << 40 does not fit in 32 bits.
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, Value>>{{"chara_id", Value("3001")},
                                                  {"shoot", Value(int64_t{1} << 40)},
                                                  {"rotate_flg", Value("yes")}}) {
    ReadStatus bad;
    Dict damaged = row;
    damaged.Set(key, value);
    const CharaMasterData unused(damaged, bad);
    EXPECT_FALSE(bad.ok()) << key;
  }
}

TEST_F(HeroineEventBonus, MasterRowsByHeroine) {
  const Dict rows{{"0", Value(Dict{{"chara_id", Value(3001)}, {"name", Value("first")}})},
                  {"1", Value(Dict{{"chara_id", Value(3002)}})},
                  {"2", Value(Dict{{"chara_id", Value(3001)}, {"name", Value("later")}})}};
  // Two of the three rows share id 3001. Here the later row replaces the earlier one, the reverse
  // of the event master, where the first row of an id wins.
  ASSERT_TRUE(CharaMasterData::SetCharaMasterData(rows).ok());
  EXPECT_EQ(CharaMasterData::GetCharaMasterDataArray()->size(), 2u);
  EXPECT_EQ(CharaMasterData::GetCharaMasterData(3001)->_name, "later");
  EXPECT_EQ(CharaMasterData::GetCharaMasterData(7), nullptr);

  const Dict damaged{{"0", Value(Dict{{"chara_id", Value(3003)}})},
                     {"1", Value(Dict{{"rarity", Value("high")}})}};
  // Row 3003 is good but shares its load with a bad row, so it is not stored and the earlier rows
  // stay.
  EXPECT_FALSE(CharaMasterData::SetCharaMasterData(damaged).ok());
  EXPECT_EQ(CharaMasterData::GetCharaMasterData(3003), nullptr);
  EXPECT_NE(CharaMasterData::GetCharaMasterData(3002), nullptr);
  // The base TearDown frees only the event singletons, so the shared master tables are cleared
  // here to keep these rows out of later tests.
  GameLib::MasterTables::Instance().Clear();
}

}  // namespace
