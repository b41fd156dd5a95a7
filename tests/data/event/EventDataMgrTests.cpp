/*
 * Checks how the player's event entries are parsed, linked to the event master and looked up
 * again. Tests hand SetData2 a text, or SetData a dictionary, and read the entries back through
 * the list, the lookups by id or league, the active filters and the near time. Master rows have to
 * be set first, because an entry whose event has no master row is left out while the text is read.
 * The clock stands at 2024-05-01 11:00, so events 1 and 2 are open and event 3 starts the next
 * day.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/event/EventDataMgr.h"
#include "engine/io/Log.h"
#include "tests/data/event/EventTestRows.h"

namespace {

using eventtest::At;
using eventtest::EventRow;
using GameLib::EventDataMgr;
using GameLib::EventMasterDataHolder;

class PlayerEvents : public eventtest::EventFixture {
 protected:
  void SetUp() override {
    EventFixture::SetUp();
    SetMaster({EventRow(1, EventMasterDataHolder::EVENT_TYPE_LEAGUE),
               EventRow(2, EventMasterDataHolder::EVENT_TYPE_SCORE_ATTACK3),
               EventRow(3, EventMasterDataHolder::EVENT_TYPE_SCORE_ATTACK, "2024-05-02")});
    // The callback writes into this fixture, so TearDown has to remove the hook before the object
    // goes away. Lines are copied into strings because the view need not outlive the log call.
    hook = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::RemoveLogHook(hook);
    EventFixture::TearDown();
  }

  int hook = 0;
  std::vector<std::string> errors;
};

TEST_F(PlayerEvents, EntriesComeFromTheSecondFieldAndLinkTheirMasterRows) {
  // Entries are split by '|' and hold five numbers: event id, points, rank, event point item id
  // and lumenboard chara id. The type is not in the text; it comes from the linked master row.
  ASSERT_TRUE(Events()->SetData2("9\t1,500,3,77,3001|2,20,1,-1,-1"));
  const auto& list = Events()->GetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->_eventId, 1);
  EXPECT_EQ(list[0]->_eventType, EventMasterDataHolder::EVENT_TYPE_LEAGUE);
  EXPECT_EQ(list[0]->GetEventPoint(), 500);
  EXPECT_EQ(list[0]->GetRank(), 3);
  EXPECT_EQ(list[0]->GetEventPtItemId(), 77);
  EXPECT_EQ(list[0]->_event_lumenboard_chara_id, 3001);
  EXPECT_EQ(list[0]->_masterData->_name, "event 1");
  EXPECT_TRUE(list[1]->IsArcheEvent());
  // The set date is the clock's time at the call, not something read from the text.
  EXPECT_EQ(Events()->GetSetDate(), At("2024-05-01 11:00:00"));

  // An empty second field is a valid empty list, so the call succeeds and replaces both entries.
  // Only a missing TAB makes an empty text an error.
  ASSERT_TRUE(Events()->SetData2("9\t"));
  EXPECT_TRUE(Events()->GetList().empty());
}

TEST_F(PlayerEvents, DamagedTextIsRefusedAndTheListKept) {
  // This entry must survive each refusal below: a text is taken whole or not at all, even when its
  // first piece is good.
  ASSERT_TRUE(Events()->SetData2("9\t1,500,3,77,3001"));
  const std::vector<std::string> damaged = {
      "",                               // no TAB
      "1,500,3,77,3001",                // no TAB
      "9\t1,500,3,77",                  // four numbers
      "9\t1,500,3,77,3001||2,1,1,1,1",  // empty piece
      "9\t1,500,3,77,3001|",            // empty last piece
      "9\t1,5x0,3,77,3001",             // not a number
      "9\t1,500,3,77,99999999999",      // beyond 32 bits
  };
  for (const std::string& text : damaged) {
    // Cleared for each text, so an error logged for an earlier one cannot satisfy the check.
    errors.clear();
    EXPECT_FALSE(Events()->SetData2(text)) << text;
    EXPECT_FALSE(errors.empty()) << text;
    ASSERT_EQ(Events()->GetList().size(), 1u) << text;
    EXPECT_EQ(Events()->GetList()[0]->GetEventPoint(), 500) << text;
  }
}

TEST_F(PlayerEvents, EntryWithoutMasterRowIsLeftOut) {
  // Event 8 has no master row. That costs only its own entry and one error line, while malformed
  // text fails the whole call.
  ASSERT_TRUE(Events()->SetData2("9\t8,1,1,1,1|1,2,2,2,2"));
  ASSERT_EQ(Events()->GetList().size(), 1u);
  EXPECT_EQ(Events()->GetList()[0]->_eventId, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("event 8"), std::string::npos) << errors[0];
}

// Open 10:00 to 12:00: the end instant is open in the master but not active for the player.
TEST_F(PlayerEvents, ActiveFromStartIncludedToEndExcluded) {
  ASSERT_TRUE(Events()->SetData2("9\t1,0,0,0,0"));
  const auto entry = Events()->GetEventData(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->IsActiveEvent(At("2024-05-01 10:00:00")));
  EXPECT_TRUE(entry->_masterData->IsOpen(At("2024-05-01 12:00:00")));
  EXPECT_FALSE(entry->IsActiveEvent(At("2024-05-01 12:00:00")));

  // These active lookups read the clock themselves, so it is moved to the end instant.
  // GetEventData ignores the time and still finds the entry.
  SetNow("2024-05-01 12:00:00");
  EXPECT_EQ(Events()->GetActiveEventData(1), nullptr);
  EXPECT_TRUE(Events()->GetEventActiveList().empty());
  EXPECT_NE(Events()->GetEventData(1), nullptr);
}

TEST_F(PlayerEvents, ActiveListsAndScoreAttackLookups) {
  ASSERT_TRUE(Events()->SetData2("9\t3,0,0,0,0|1,0,0,0,0|2,0,0,0,0"));
  // At 11:00 event 3 has not started, which leaves 1 and 2 of the listed 3, 1, 2.
  EXPECT_EQ(Events()->GetEventActiveIds(), (std::vector<int32_t>{1, 2}));
  // Event 3 (score attack) opens tomorrow: first in the list, but not active.
  EXPECT_EQ(Events()->GetActiveEventDataOne_formEventTypeScoreAttack(false)->_eventId, 3);
  // With true, event 3 is passed over as not active and event 1 is a league, so event 2 is the
  // answer.
  EXPECT_EQ(Events()->GetActiveEventDataOne_formEventTypeScoreAttack(true)->_eventId, 2);
  EXPECT_TRUE(Events()->IsScoreAttackEvent(2));
  EXPECT_TRUE(Events()->IsScoreAttackEvent(3));
  EXPECT_FALSE(Events()->IsScoreAttackEvent(1));
  // An id that is not in the list answers false rather than failing.
  EXPECT_FALSE(Events()->IsScoreAttackEvent(4));
  EXPECT_TRUE(Events()->GetEventData(1)->IsEventType_TeamEditCharaSpPoint());
}

TEST_F(PlayerEvents, NearTimeIsCachedUntilTheListChanges) {
  ASSERT_TRUE(Events()->SetData2("9\t1,0,0,0,0|3,0,0,0,0"));
  // Event 1 started at 10:00, before the current 11:00, so the next start is that of event 3.
  EXPECT_EQ(Events()->GetEventNearTime(), At("2024-05-02 10:00:00"));
  // The master moves on, the cache does not.
  SetMaster({EventRow(1, 1), EventRow(3, 1, "2024-05-05")});
  EXPECT_EQ(Events()->GetEventNearTime(), At("2024-05-02 10:00:00"));
  // Setting even the same text drops the cached time and links the entries to the new master rows.
  ASSERT_TRUE(Events()->SetData2("9\t1,0,0,0,0|3,0,0,0,0"));
  EXPECT_EQ(Events()->GetEventNearTime(), At("2024-05-05 10:00:00"));
  Events()->Clear();
  // With no start ahead the answer is a far future date, so callers always get a time they can
  // compare.
  EXPECT_EQ(Events()->GetEventNearTime(), At("2999-01-01 00:00:00"));
}

TEST_F(PlayerEvents, DictionaryForm) {
  Dict events{
      {"a", Value(Dict{{"event_id", Value("2")},
                       {"data_m", Value(Dict{{"event_pt_item_id", Value(5)}})},
                       {"data_i", Value(Dict{{"event_point", Value(9)}, {"rank", Value(4)}})}})},
      {"b", Value(Dict{{"event_id", Value(1)}})}};
  // Ids may be numbers or texts. A missing data_i block leaves the points at 0, and a missing
  // lumenboard id reads as -1.
  ASSERT_TRUE(Events()->SetData(events));
  const auto& list = Events()->GetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetEventPtItemId(), 5);
  EXPECT_EQ(list[0]->_event_lumenboard_chara_id, -1);
  EXPECT_EQ(list[0]->GetEventPoint(), 9);
  EXPECT_EQ(list[0]->GetRank(), 4);
  EXPECT_EQ(list[1]->GetEventPoint(), 0);

  Dict no_rank{{"a", Value(Dict{{"event_id", Value(1)},
                                {"data_i", Value(Dict{{"event_point", Value(9)}})}})}};
  // A data_i block may be absent, but one that is present needs its rank. The failed call leaves
  // the two earlier entries in place.
  EXPECT_FALSE(Events()->SetData(no_rank));
  EXPECT_EQ(Events()->GetList().size(), 2u);
}

TEST_F(PlayerEvents, EventOfALeague) {
  using Row = EventDataMgr::LeagueEventRow;
  // The first lookup serves the exhibition type and the second the other types tried here, so id
  // 10 finds nothing as an exhibition. Each Row holds a flag and an event id. The lookups are
  // static, and the base TearDown resets them.
  EventDataMgr::SetLeagueRowLookups(
      [](int32_t id) -> std::optional<Row> {
        if (id == 5) return Row{1, 2};
        return std::nullopt;
      },
      [](int32_t id) -> std::optional<Row> {
        switch (id) {
          case 10:
            return Row{1, 1};
          case 11:
            return Row{1, -1};  // flagged, but no event
          case 12:
            return Row{0, 1};  // not an event league
          default:
            return std::nullopt;
        }
      });
  ASSERT_TRUE(Events()->SetData2("9\t1,0,0,0,0|2,0,0,0,0"));
  struct Case {
    int32_t league_type, league_id;
    int32_t event_id;  // 0: none
  };
  const std::vector<Case> cases = {
      {0, 10, 1},
      {2, 10, 1},
      {0, 11, 0},
      {0, 12, 0},
      {0, 13, 0},
      {EventDataMgr::LEAGUE_TYPE_EXHIBTION, 5, 2},
      {EventDataMgr::LEAGUE_TYPE_EXHIBTION, 10, 0},
  };
  for (const Case& c : cases) {
    const auto entry = Events()->GetEventData_fromLeagueId(c.league_type, c.league_id);
    EXPECT_EQ(entry ? entry->_eventId : 0, c.event_id) << c.league_type << "/" << c.league_id;
  }
}

}  // namespace
