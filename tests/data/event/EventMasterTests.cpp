/*
 * Checks the event master: reading rows from a dictionary table, telling an event's phase from its
 * four times, and replacing the list. Rows go in through the holder's SetData, directly or by way
 * of SetMaster, and come back through GetData and GetDataList. A load replaces the whole list or,
 * when a row is bad, leaves the earlier list untouched. The test of kinds needs no holder, since
 * it fills in a row by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/event/EventMasterDataHolder.h"
#include "tests/data/event/EventTestRows.h"

namespace {

using eventtest::At;
using eventtest::EventRow;
using GameLib::EventMasterDataHolder;

class EventMaster : public eventtest::EventFixture {};

// Teaser 08:00, open 10:00 to 12:00, result to 14:00: each bound as each test reads it.
TEST_F(EventMaster, PhasesAtTheirBounds) {
  SetMaster({EventRow(1, EventMasterDataHolder::EVENT_TYPE_LEAGUE)});
  const auto row = EventMasterDataHolder::GetInstance()->GetData(1);
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* time;
    bool teaser, open, result, in_period, after_teaser, end;
  };
  // Teaser includes 08:00 but not 10:00, while open includes both of its bounds and result begins
  // only after 12:00. At 12:00:00 the row is therefore still open, and one second later it is in
  // its result phase, which includes 14:00:00.
  const std::vector<Case> cases = {
      {"2024-05-01 07:59:59", false, false, false, false, false, false},
      {"2024-05-01 08:00:00", true, false, false, true, true, false},
      {"2024-05-01 10:00:00", false, true, false, true, true, false},
      {"2024-05-01 12:00:00", false, true, false, true, true, false},
      {"2024-05-01 12:00:01", false, false, true, true, true, false},
      {"2024-05-01 14:00:00", false, false, true, true, true, false},
      {"2024-05-01 14:00:01", false, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    const DateTime t = At(c.time);
    EXPECT_EQ(row->IsTeaser(t), c.teaser) << c.time;
    EXPECT_EQ(row->IsOpen(t), c.open) << c.time;
    EXPECT_EQ(row->IsResult(t), c.result) << c.time;
    EXPECT_EQ(row->IsInPeriod(t), c.in_period) << c.time;
    EXPECT_EQ(row->IsAfterTeaser(t), c.after_teaser) << c.time;
    EXPECT_EQ(row->IsEnd(t), c.end) << c.time;
    // A master row is not active at any of these times, even while open. The player's entry for
    // the same event does report active at 10:00.
    EXPECT_FALSE(row->IsActiveEvent(t)) << c.time;
  }
}

TEST_F(EventMaster, KindsByType) {
  struct Case {
    int32_t type;
    bool score_attack, lune, arche, team_btl;
  };
  // Lune and arche divide the score attack types: 3 and 4 are lune, 5 is arche. Types 1 and 2 are
  // none of the four kinds.
  const std::vector<Case> cases = {
      {1, false, false, false, false}, {2, false, false, false, false},
      {3, true, true, false, false},   {4, true, true, false, false},
      {5, true, false, true, false},   {127, false, false, false, true},
  };
  for (const Case& c : cases) {
    EventMasterDataHolder::EventMasterData row;
    row._eventType = c.type;
    EXPECT_EQ(row.IsScoreAttackEvent(), c.score_attack) << c.type;
    EXPECT_EQ(row.IsLuneEvent(), c.lune) << c.type;
    EXPECT_EQ(row.IsArcheEvent(), c.arche) << c.type;
    EXPECT_EQ(row.IsTeamBtl(), c.team_btl) << c.type;
  }
}

TEST_F(EventMaster, RowsReadTextsAsNumbersAndFillOptionalDefaults) {
  // Id and type start as 0 and are then replaced by texts, so 42 and 3 can only come from parsing
  // those texts.
  Dict row = EventRow(0, 0);
  row.Set("event_id", Value("42"));
  row.Set("event_type", Value("3"));
  // Both rows have id 42. The list keeps both, but the lookup by id finds only the first.
  SetMaster({row, EventRow(42, 1)});
  auto holder = EventMasterDataHolder::GetInstance();
  ASSERT_EQ(holder->GetDataList()->size(), 2u);
  const auto first = holder->GetData(42);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_eventType, 3) << "the first row of an id wins";
  // EventRow gives none of these four values; a missing optional key reads as an empty text or 0
  // and does not fail the load.
  EXPECT_EQ(first->_transition_teaser, "");
  EXPECT_EQ(first->_banner_teaser, "");
  EXPECT_EQ(first->_banner_open_user_lv, 0);
  EXPECT_EQ(first->_banner_text_open, "");
  EXPECT_EQ(first->_startDate, At("2024-05-01 10:00:00"));
  EXPECT_EQ(holder->GetData(7), nullptr);
}

TEST_F(EventMaster, BadRowFailsAndKeepsTheRowsSetBefore) {
  SetMaster({EventRow(1, 1)});
  const std::vector<std::pair<const char*, Value>> damage = {
      {"end_time", Value()},                // required key missing (null)
      {"event_id", Value("12a")},           // not a number
      {"start_time", Value("2024-13-01")},  // not a date
  };
  for (const auto& [key, value] : damage) {
    Dict row = EventRow(2, 1);
    // A null value here only marks the key to remove, so that case tests an absent key and not a
    // stored null.
    if (value.IsNull()) {
      row.Erase(key);
    } else {
      row.Set(key, value);
    }
    // The good row 3 stands ahead of the damaged one, to show that rows read before the failure
    // are not kept either: event 1 remains alone.
    Dict table{{"0", Value(EventRow(3, 1))}, {"1", Value(row)}};
    const ReadStatus status = EventMasterDataHolder::GetInstance()->SetData(table);
    EXPECT_FALSE(status.ok()) << key;
    EXPECT_NE(status.error().find(key), std::string::npos) << status.error();
    ASSERT_EQ(EventMasterDataHolder::GetInstance()->GetDataList()->size(), 1u) << key;
    EXPECT_NE(EventMasterDataHolder::GetInstance()->GetData(1), nullptr) << key;
  }
}

TEST_F(EventMaster, NearTimeIsTheEarliestStartAfterTheSetDate) {
  auto holder = EventMasterDataHolder::GetInstance();
  Dict table{{"0", Value(EventRow(1, 1, "2024-05-03"))},
             {"1", Value(EventRow(2, 1, "2024-05-02"))},
             {"2", Value(EventRow(3, 1, "2024-04-30"))}};
  // The near time is measured from the date passed here, not from the clock. Event 3 started
  // before it, and of the other two event 2 starts first.
  ASSERT_TRUE(holder->SetData(table, At("2024-05-01 00:00:00")).ok());
  EXPECT_EQ(holder->GetSetDate(), At("2024-05-01 00:00:00"));
  EXPECT_EQ(holder->GetEventNearTime(), At("2024-05-02 10:00:00"));
  // The same table set at a later date has no start ahead, which gives the far future date.
  ASSERT_TRUE(holder->SetData(table, At("2024-05-04 00:00:00")).ok());
  EXPECT_EQ(holder->GetEventNearTime(), At("2999-01-01 00:00:00"));
}

TEST_F(EventMaster, ReadersKeepTheListTheyHoldAcrossANewLoad) {
  SetMaster({EventRow(1, 1)});
  // A new load puts a new list in place and does not alter the old one, so the list and the row
  // held here stay readable and unchanged.
  const auto held = EventMasterDataHolder::GetInstance()->GetDataList();
  const auto row = EventMasterDataHolder::GetInstance()->GetData(1);
  SetMaster({EventRow(2, 1), EventRow(3, 1)});
  ASSERT_EQ(held->size(), 1u);
  EXPECT_EQ(row->_eventId, 1);
  EXPECT_EQ(EventMasterDataHolder::GetInstance()->GetDataList()->size(), 2u);
}

}  // namespace
