// The match tiles' rows and links: the period, the link an event's state gives when the tile is
// made, and the exhibition picture of the weekday.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/time/TimeManager.h"
#include "home/menu/data/MenuMatchDataM.h"

namespace {

// Turns the literal times of the cases into DateTime with the parser of the time manager.
DateTime At(const char* text) {
  return TimeManager::String2DateTime(text);
}

// Builds a row from only the fields a test cares about. A read error is reported with EXPECT,
// since ASSERT cannot be used in a function that returns a value.
MenuMatchDataM Row(Dict fields) {
  ReadStatus status;
  MenuMatchDataM row(fields, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return row;
}

TEST(MenuMatchTiles, PeriodIncludesBothEnds) {
  // The fields mix forms on purpose: the id is a string, and one time is compact while the other
  // has separators. All must be read alike.
  const MenuMatchDataM row = Row(Dict{{"id", "3"},
                                      {"position_id", 2},
                                      {"start_time", "20240501000000"},
                                      {"end_time", "2024-05-31 23:59:59"}});
  EXPECT_EQ(row._id, 3);
  EXPECT_EQ(row._position_id, MenuMatchDataM::Position_TopRight);
  EXPECT_EQ(row._event_id, 0) << "no event id is not -1";
  for (const auto& [time, in] : {std::pair{"2024-04-30 23:59:59", false},
                                 {"2024-05-01 00:00:00", true},
                                 {"2024-05-31 23:59:59", true},
                                 {"2024-06-01 00:00:00", false}}) {
    SCOPED_TRACE(time);
    // The times lie on each bound and one second outside it, so an exclusive comparison at either
    // end would fail.
    EXPECT_EQ(row.IsInPeriod(At(time)), in);
  }
  EXPECT_FALSE(row.IsEnd(At("2024-05-31 23:59:59")));
}

// The event is in its teaser from the 1st, open from the 3rd to the 10th and in its result period
// until the 12th.
TEST(MenuMatchTiles, TheLinkFollowsTheEventsStateWhenTheTileIsMade) {
  auto event = std::make_shared<MenuMatchData::EventMasterData>();
  event->_start_teaser_time = At("2024-05-01 00:00:00");
  event->_startDate = At("2024-05-03 00:00:00");
  event->_endDate = At("2024-05-10 00:00:00");
  event->_end_result_time = At("2024-05-12 00:00:00");
  event->_transition_teaser = "scene://event_teaser";
  event->_transition_open = "scene://league2_select%2";
  event->_transition_result = "scene://event_result";
  // Both rows carry the same link of their own, so only the event id decides whether it is used.
  const MenuMatchDataM own = Row(Dict{{"event_id", -1}, {"transition", "scene://mine"}});
  const MenuMatchDataM evented = Row(Dict{{"event_id", 7}, {"transition", "scene://mine"}});
  struct Case {
    const MenuMatchDataM* row;
    bool with_event;
    const char* now;
    const char* link;
  };
  // Event id -1 keeps the row's link even when an event is passed. With id 7 the row's link is
  // never used: without an event, or after the result period, the link is empty. The 10th at
  // 00:00:00 still counts as open.
  const Case cases[] = {
      {&own, true, "2024-05-04 00:00:00", "scene://mine"},
      {&evented, false, "2024-05-04 00:00:00", ""},
      {&evented, true, "2024-05-02 00:00:00", "scene://event_teaser"},
      {&evented, true, "2024-05-10 00:00:00", "scene://league2_select%2"},
      {&evented, true, "2024-05-11 00:00:00", "scene://event_result"},
      {&evented, true, "2024-06-01 00:00:00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.now) + " " + c.link);
    // The link is fixed in the constructor, so each case needs a new tile.
    const MenuMatchData tile(*c.row, c.with_event ? event : nullptr, At(c.now));
    EXPECT_EQ(tile._transition, c.link);
  }
  const MenuMatchData exhibition(
      Row(Dict{{"event_id", -1}, {"transition", "scene://league2_select%1%-1"}}), nullptr,
      At("2024-05-04 00:00:00"));
  EXPECT_TRUE(exhibition.IsExhibition());
}

TEST(MenuMatchTiles, TheExhibitionPictureFollowsTheWeekday) {
  // 2024-05-06 is a Monday.
  const char* days[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
  for (int i = 0; i < 7; ++i) {
    // Each date is the last second of its day, so any rounding up to the next day would pick the
    // wrong picture. Adding 6 days gives Sunday the 12th.
    const DateTime date = At("2024-05-06 23:59:59").AddSeconds(86400.0 * i);
    EXPECT_EQ(MenuMatchData::GetExshibisionImgPath(date),
              std::string("menu/match/3_exhibition_") + days[i] + ".png");
  }
}

}  // namespace
