// The substitution dialog's event-point totals: per position group as the line-up stands and
// with the reservations, the labels' colours and texts, the pulse, and no totals outside an
// event league.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/record/Value.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/presentation/substitution/MemberChangeEventPoints.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/match/presentation/substitution/EventPointsFixture.h"

namespace LeagueGame2 {
namespace {

// The fixture gives member 9 +50, member 5 +20 and bench slot 1 +80, so the totals start at 50 for
// forwards, 20 for midfielders and 70 together.
TEST_F(EventPointsTest, TotalsByGroupFollowTheReservations) {
  MemberChange dialog = Open(kEvent);
  // A reference into the dialog, so the later reads see each reservation and the reset without
  // fetching it again.
  const Points& points = dialog.GetEventPoints();
  EXPECT_EQ(points.GetCurrent(kFW), 50);
  EXPECT_EQ(points.GetCurrent(kMF), 20);
  EXPECT_EQ(points.GetCurrent(Points::KEY_TOTAL), 70);
  EXPECT_EQ(points.GetReserved(Points::KEY_TOTAL), 70);

  // A substitute counts in the group of the player he replaces: midfield goes 20 - 20 + 80 = 80.
  // Slot 2 has no bonus row, so the forwards fall from 50 to 0 and the total is 80.
  ASSERT_TRUE(dialog.ExeReserve(1, 5));  // +80 comes on for +20
  ASSERT_TRUE(dialog.ExeReserve(2, 9));  // nothing comes on for +50
  // The current figures ignore reservations, which is what lets a label compare before and after.
  EXPECT_EQ(points.GetCurrent(kMF), 20);
  EXPECT_EQ(points.GetReserved(kMF), 80);
  EXPECT_EQ(points.GetReserved(kFW), 0);
  EXPECT_EQ(points.GetReserved(Points::KEY_TOTAL), 80);

  struct Case {
    int32_t key;
    const char* text;
    engine::Color color;
    bool pulse;
  };
  // The label compares the two totals: a rise is yellow, a fall is cyan, and both pulse. Defenders
  // have 0 before and after, so they stay white and still. A reserved total of 0 reads as a dash.
  const Case cases[] = {
      {kMF, "+80%", {1, 1, 0}, true},
      {kFW, "-", {0, 1, 1}, true},
      {kDF, "-", engine::Color::White(), false},
      {Points::KEY_TOTAL, "+80%", {1, 1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Points::LabelName(c.key));
    const Points::Label label = points.GetLabel(c.key);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.color, c.color);
    EXPECT_EQ(label.pulse, c.pulse);
  }

  dialog.ExeReset();
  EXPECT_EQ(points.GetReserved(kMF), 20);
  EXPECT_EQ(points.GetLabel(Points::KEY_TOTAL).text, "+70%");
  EXPECT_FALSE(points.GetLabel(Points::KEY_TOTAL).pulse);
}

TEST_F(EventPointsTest, OutsideAnEventLeagueNothingIsCounted) {
  // The bonus rows are still loaded here, so the zeros come from the missing event and not from
  // missing data. The reservation itself is still accepted.
  MemberChange dialog = Open(-1);
  EXPECT_EQ(dialog.GetEventId(), -1);
  ASSERT_TRUE(dialog.ExeReserve(1, 5));
  EXPECT_EQ(dialog.GetEventPoints().GetCurrent(Points::KEY_TOTAL), 0);
  EXPECT_EQ(dialog.GetEventPoints().GetReserved(kMF), 0);
}

// One cycle lasts half a second, falling from 1 to 0.3 and back. At 0.125 the fall is half done: 1
// - 0.7 * 0.5 = 0.65.
TEST(EventPointsPulse, PingPongsBetweenFullAndFaint) {
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.125f), 0.65f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.25f), 0.3f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.375f), 0.65f);
  EXPECT_FLOAT_EQ(Points::PulseAlpha(0.5f), 1.0f);
}

TEST(EventPointsLabels, NamesUnderTheEventPointWindow) {
  // Keys from -1 to 3 are the range tried here, and a key past the end gives an empty name.
  EXPECT_EQ(Points::LabelName(-1), "_dytext_amount_eventpoint");
  EXPECT_EQ(Points::LabelName(3), "_dytext_gk_eventpoint");
  EXPECT_EQ(Points::LabelName(4), "");
}

}  // namespace
}  // namespace LeagueGame2
