// The stand-in's event ranking shows the event asked for: its place in the list of events, its
// banner, its name and period from the event master and the user's own points and rank from the
// account's event entries; a request naming no event, or one not in the list, gets the canned
// event.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/devserver/StandInFixture.h"
#include "tools/devserver/routes/EventRankingRoutes.h"

namespace {

using devserver::EventRanking;
using sampletest::StandInTest;

TEST_F(StandInTest, TheEventRankingShowsTheEventAskedFor) {
  const EventRanking& ranking = *stand_in->event_ranking;
  const Dict asked = ranking.Answer(Dict{{"event_id", 12}, {"is_init", 1}});
  EXPECT_EQ(Field(asked, "now_event_ids_no"), "1");
  EXPECT_EQ(Field(asked, "event_name"), "Star Cup");
  EXPECT_EQ(Field(Block(Block(asked, "event_banner_data"), "open"), "banner_img"),
            "event_0012.png");
  EXPECT_EQ(Field(Block(asked, "date"), "end_time"), "2099-12-31 23:59:00");
  EXPECT_EQ(Field(Block(asked, "my_data"), "ranking_no"), "342");
  EXPECT_EQ(Field(Block(asked, "my_data"), "point"), "1250");
  EXPECT_EQ(Field(Block(asked, "my_data"), "rental_chara_id"), "3001");

  for (const Dict& fields : {Dict{{"is_init", 1}}, Dict{{"event_id", 99}}}) {
    const Dict canned = ranking.Answer(fields);
    EXPECT_EQ(Field(canned, "now_event_ids_no"), "2");
    EXPECT_EQ(Field(canned, "event_name"), "Spring Cup");
    EXPECT_EQ(Field(Block(canned, "my_data"), "ranking_no"), "1234");
  }
}

}  // namespace
