/*
 * Checks which skill a player can pay for, and how shoot range and stamina costs follow from it.
 * The fixture gives a user-side and an opponent player the same three skills in one fake league.
 * Tests change the league's points, the stamina or the position, then call a look-up. The league's
 * random seed is shared by both players, so comparing it afterwards shows how many draws the
 * look-ups made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "net/codec/ReadStatus.h"
#include "tests/match/sim/MatchFakes.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

std::shared_ptr<SkillData> Skill(int32_t id, SkillDataActive::SKILL_TYPE type, int32_t cost,
                                 int32_t stamina_cost) {
  return testing::ActiveSkill(id, type, cost, stamina_cost);
}

class CharaSkillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Chara* c : {&user, &enemy}) {
      c->SetLeague(&league);
      c->SetStaminaMax(100);
      c->SetStamina(100);
      // The order matters: the expensive skill comes first, so it is the one returned when both
      // SHOOT skills can be paid.
      c->SetSkillList({expensive, cheap, direct});
    }
  }

  testing::FakeLeague league{31};
  std::shared_ptr<SkillData> expensive = Skill(1, SkillDataActive::SKILL_TYPE::SHOOT, 5, 40);
  std::shared_ptr<SkillData> cheap = Skill(2, SkillDataActive::SKILL_TYPE::SHOOT, 2, 30);
  std::shared_ptr<SkillData> direct = Skill(3, SkillDataActive::SKILL_TYPE::DIRECT_SHOOT, 1, 0);
  Chara user{false};
  Chara enemy{true};
};

TEST_F(CharaSkillTest, SPLookupSkipsWhatThePointsDoNotCover) {
  league.sp_point = 300;
  // 300 points are enough for a cost of 2 but not for 5, while exactly 500 cover the 5.
  EXPECT_EQ(user.GetSkill_SP_Shoot(false, false), cheap->ActiveData());
  league.sp_point = 500;
  EXPECT_EQ(user.GetSkill_SP_Shoot(false, false), expensive->ActiveData());
  user.SetStamina(35);  // too tired for the first
  EXPECT_EQ(user.GetSkill_SP_Shoot(false, false), cheap->ActiveData());
  league.sp_enabled = false;
  EXPECT_EQ(user.GetSkill_SP_Shoot(false, false), nullptr);
  // Forcing gets round the disabled switch but not the stamina check: with 35 left the skill
  // costing 40 is still passed over.
  EXPECT_EQ(user.GetSkill_SP_Shoot(false, true), cheap->ActiveData());  // forced
  EXPECT_EQ(league.rand.GetRandSeed(), 31);  // the user's side never draws
}

TEST_F(CharaSkillTest, OpponentLookupsDrawOnceEachEvenWithoutSkills) {
  Chara bare(true);
  bare.SetLeague(&league);
  bare.GetSkill_SP_Dribble();
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(31, 1));
  enemy.SetPos({500, 340});
  enemy.SetShootRangeBase(250);
  enemy.IsShootRange(true, 1.0f);  // both shoot look-ups, always
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(31, 3));
  enemy.IsShootRange(false, 1.0f);
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(31, 3));
}

TEST_F(CharaSkillTest, ShootRangeByInvasionAndReach) {
  user.SetShootRangeBase(250);
  user.SetPos({945, 0});  // 0.9 of the way: in range whatever the reach
  EXPECT_TRUE(user.IsShootRange(false, 0.01f));
  // The goal centre is (1050, 340), so this is 251 away: the reach of 250 plus the circle's 1. At
  // 252 it fails, and a factor of 0.6 gives 150 + 1 = 151.
  user.SetPos({1050 - 251, 340});
  EXPECT_TRUE(user.IsShootRange(false, 1.0f));  // touches the goal's unit circle
  user.SetPos({1050 - 252, 340});
  EXPECT_FALSE(user.IsShootRange(false, 1.0f));
  user.SetPos({1050 - 151, 340});
  EXPECT_TRUE(user.IsShootRange(false, 0.6f));
  user.SetStamina(10);  // below the shot's 60 and no SP skill payable
  league.sp_enabled = false;
  EXPECT_FALSE(user.IsShootRange(true, 0.6f));
  enemy.SetAtkRight(false);
  // With the attack turned to the left, x 105 is the mirror of 945, again 0.9 of the way.
  enemy.SetPos({105, 0});
  EXPECT_TRUE(enemy.IsShootRange(false, 0.01f));
}

TEST_F(CharaSkillTest, SkillStaminaAndQueries) {
  user.AddStaminaUseRateAddVal(-0.5f);
  user.AddSkillStaminaUseRateAddVal(-0.4f);
  // Both reductions are taken from the full cost of 40 and do not compound, which would give 12
  // instead of 4.
  EXPECT_EQ(user.GetCalcUseSkillStamina(*expensive->ActiveData()), 40 - 20 - 16);
  user.AddSkillStaminaUseRateAddVal(-0.5f);
  // The skill rate is now -0.9, so 40 - 20 - 36 = -16 is raised to 1. A skill that costs 0 stays
  // free.
  EXPECT_EQ(user.GetCalcUseSkillStamina(*expensive->ActiveData()), 1);
  EXPECT_EQ(user.GetCalcUseSkillStamina(*direct->ActiveData()), 0);
  EXPECT_EQ(user.GetFindSkill(2), cheap->ActiveData());
  EXPECT_EQ(user.GetFindSkill(9), nullptr);
  EXPECT_EQ(user.GetSkillList_fromType(2).size(), 2u);
  EXPECT_TRUE(user.IsHaveSkill({3, 7}));
  EXPECT_FALSE(user.IsHaveSkill({7}));
  user.SetPos({100, 340});  // far out of range: shoot skills cannot be used
  EXPECT_FALSE(user.IsUseSkill_Ok({2}));
  EXPECT_TRUE(user.IsUseSkill_Ok({3}));
}

}  // namespace
}  // namespace LeagueGame2
