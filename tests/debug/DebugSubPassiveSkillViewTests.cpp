// The sub-passive value view's row text: the three value lines for each parameter and the
// position names of the first line.

#include <gtest/gtest.h>

#include <string>

#include "debug/match/DebugSubPassiveSkillView.h"

namespace {

using View = LeagueGame2::DebugSubPassiveSkillView;

TEST(DebugSubPassiveSkillView, ValueLinesShowEachStepOfTheSum) {
  struct Case {
    View::NodeValues values;
    const char* text;
  };
  const Case cases[] = {
      {{"Shoot", 0.1f, 100, 1.1f, 126, 5},
       "ShootVal1(110) = 100*1.1(Pro position etc.)\n"
       "ShootVal2(121) = 110+110*0.1(Formation adjustment)\n"
       "Shoot(126) = 126 = 121+5(Skill adjustment)\n"},
      {{"", 0, 0, 0, 0, 0},
       "Val1(0) = 0*0(Pro position etc.)\n"
       "Val2(0) = 0+0*0(Formation adjustment)\n"
       "(0) = 0 = 0+0(Skill adjustment)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(View::FormatValueLines(c.values), c.text);
}

TEST(DebugSubPassiveSkillView, PositionNamesFollowTheTypes) {
  EXPECT_STREQ(View::PositionName(0), "FW");
  EXPECT_STREQ(View::PositionName(4), "FW_CF");
  EXPECT_STREQ(View::PositionName(13), "DF_SW");
  EXPECT_STREQ(View::PositionName(14), "");
  EXPECT_STREQ(View::PositionName(-1), "");
}

}  // namespace
