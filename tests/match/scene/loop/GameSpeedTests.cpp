// Game speed switching: a request waits for the next event, a second press while pending is
// ignored, the tutorial's lock refuses presses.

#include <gtest/gtest.h>

#include "match/scene/speed/LeagueGameSpeed.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {
namespace {

TEST(GameSpeed, StartsFromTheLocalSetting) {
  EXPECT_FALSE(LeagueGameSpeed(false).IsHiSpeedMode());
  EXPECT_EQ(LeagueGameSpeed(false).GetGameSpeedRate(), Def::GAME_SPEED);
  EXPECT_TRUE(LeagueGameSpeed(true).IsHiSpeedMode());
  EXPECT_EQ(LeagueGameSpeed(true).GetGameSpeedRate(), Def::GAME_SPEED_HI);
}

TEST(GameSpeed, APressTakesEffectAtTheNextEventOnly) {
  LeagueGameSpeed speed(false);
  EXPECT_TRUE(speed.PressSwitch());
  EXPECT_TRUE(speed.IsGameSpeedChanging());
  EXPECT_EQ(speed.GetGameSpeedRate(), Def::GAME_SPEED);  // the running phase keeps its rate
  EXPECT_FALSE(speed.PressSwitch());                     // the second press is ignored
  EXPECT_EQ(speed.Update_GameSpeedRate(), Def::GAME_SPEED_HI);
  EXPECT_FALSE(speed.IsGameSpeedChanging());
  EXPECT_TRUE(speed.PressSwitch());
  EXPECT_EQ(speed.Update_GameSpeedRate(), Def::GAME_SPEED);
  EXPECT_EQ(speed.Update_GameSpeedRate(), Def::GAME_SPEED);  // nothing pending: unchanged
}

TEST(GameSpeed, SettingAtOnceLeavesNothingPendingAndTheLockRefusesPresses) {
  LeagueGameSpeed speed(false);
  speed.PressSwitch();
  speed.SetGameSpeedRate(Def::GAME_SPEED);
  EXPECT_FALSE(speed.IsGameSpeedChanging());
  speed.SetLock(true);
  EXPECT_FALSE(speed.PressSwitch());
  EXPECT_FALSE(speed.IsGameSpeedChanging());
}

}  // namespace
}  // namespace LeagueGame2
