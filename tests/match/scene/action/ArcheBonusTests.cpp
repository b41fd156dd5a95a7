// The action-point bonus cards of the start response reaching the arche AI: early in the half
// a bonus card that has hardly had the ball is the receiver it favours.

#include <gtest/gtest.h>

#include "match/scene/action/ActionPointBonusCharaData.h"
#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;

TEST_F(PitchTest, ArcheReceiverEarlyIsABonusCardThatHasHardlyHadTheBall) {
  Chara& me = AddWithAI(false, {300, 340});
  Chara& fresh = AddWithAI(false, {400, 340});
  Chara& bonus = AddWithAI(false, {420, 200});
  bonus.SetStamina(10);
  const ActionPointBonusCharaData record;
  bonus.SetActionPointBonusCharaData(&record);
  struct Case {
    float turn_progress;
    int32_t ball_gets;
    const Chara* want;
  };
  const Case cases[] = {
      {0.1f, 0, &bonus}, {0.15f, 10, &bonus}, {0.16f, 0, &fresh}, {0.1f, 11, &fresh}};
  // In order of growing counts: the whole match's count, which no kick-off resets.
  for (const Case& c : cases) {
    while (bonus.GetTotalBallGetCnt() < c.ball_gets) bonus.AddBallGetCnt();
    league.turn_progress = c.turn_progress;
    EXPECT_EQ(me.GetCharaAI()->tmp_GetCalcPassChara_Arche(), c.want)
        << c.turn_progress << " " << c.ball_gets;
  }
  bonus.SetActionPointBonusCharaData(nullptr);
  league.turn_progress = 0.1f;
  EXPECT_EQ(me.GetCharaAI()->tmp_GetCalcPassChara_Arche(), &fresh);
}

}  // namespace
}  // namespace LeagueGame2
