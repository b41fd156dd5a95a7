/*
 * Checks how the sub-passive skill of one owner changes the parameters of players on both sides.
 * Give puts a single-node skill on the owner, Frame clears the last frame's additions and lets the
 * owner apply the node, and the tests then read the targets' getters. Whether a node applies
 * depends on the owner's aptitude for his position, which is found through the formation master,
 * his slot and his card, so SetUp has to fill all three.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillDataSubPassive.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/match/sim/FormationRows.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using SP = SkillDataSubPassive;

// The owner stands on slot 3 of formation 5, whose position its card rates at level 2.
class SubPassiveTest : public testing::PitchTest {
 protected:
  void SetUp() override {
    PitchTest::SetUp();
    // A fatal failure inside the helper leaves just the helper; this macro is what stops SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(testing::LoadFormation("5", 3, "position7"));
    // The key must be the same position name that the formation row gives to slot 3, or the level
    // comes out as 0.
    card->_proper["position7"] = 2;

    Dict record;
    record.Set("postion", "MF");
    record.Set("x", 500);
    record.Set("y", 300);
    // The index counts from 0 while the row's entries count from 1, so 2 stands for slot 3.
    record.Set("position_index", 2);
    ASSERT_EQ(owner_slot.Set(&record), "");
    owner_slot.SetFormationId(5);

    owner.SetData(card);
    owner.SetLeague(&league);
    owner.SetFormationData(&owner_slot);
    // The owner is a plain member and not made by AddWithAI, so he is entered by hand; otherwise
    // Frame would not reset him.
    league.players.push_back(&owner);
    // 123 makes the rounding visible: 10 percent is 12.3, and 12 is what gets added.
    for (Chara* c : {&fw, &fw2, &df, &enemy_fw}) c->SetShootBase(123);
  }
  // The tables are one shared instance, so rows left behind would reach the tests that run next.
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }

  // One skill of one node.
  void Give(int32_t condition, int32_t sub_condition, SP::TARGET_TYPE target,
            SP::TARGET_PARAM_TYPE param, SP::VAL_TYPE val_type, int32_t val) {
    auto node = std::make_shared<SP::Node>();
    node->_condition_type = condition;
    node->_sub_condition_type = sub_condition;
    node->_target_tyep = static_cast<int32_t>(target);
    node->_target_param_type = static_cast<int32_t>(param);
    node->_val_type = static_cast<int32_t>(val_type);
    node->_val = val;
    auto skill = std::make_shared<SP>();
    skill->_skill_category = static_cast<int32_t>(SkillData::CATEGORY::SUB_PASSIVE);
    skill->AddNode(node);
    // This replaces the whole list, so a second Give in a test ends the effect of the first.
    owner.SetSkillList({skill});
  }

  // All players are reset before the owner applies his node. If he went first, the PreUpdate of
  // his targets would wipe out what he had just added.
  void Frame() {
    for (Chara* c : league.players) c->PreUpdate();
    for (Chara* c : league.enemies) c->PreUpdate();
    owner.UpdateFrame();
  }

  std::shared_ptr<StdChara::CharaDataEx> card = std::make_shared<StdChara::CharaDataEx>();
  FormationData owner_slot;
  Chara owner{false};
  // These references are bound while the fixture is constructed, so the players already exist when
  // SetUp runs.
  Chara& fw = AddWithAI(false, {600, 300}, "FW_CF");
  Chara& df = AddWithAI(false, {200, 300}, "DF_CB");
  Chara& fw2 = AddWithAI(false, {650, 300}, "FW_WG");
  Chara& enemy_fw = AddWithAI(true, {400, 300}, "FW_CF");
};

constexpr int32_t kProper = static_cast<int32_t>(SP::SUB_CONDITION_TYPE::POSTION_PROPER);

TEST_F(SubPassiveTest, PercentOfTheBaseOnTheTargetsOfASide) {
  Give(0, kProper, SP::TARGET_TYPE::MY_TEAM_CATEGORY_FW, SP::TARGET_PARAM_TYPE::SHOOT,
       SP::VAL_TYPE::PER, 10);
  // Guards the setup: at level 0 the node would stay off, and the checks below would fail for the
  // wrong reason.
  ASSERT_EQ(owner.GetCalcPositionProperLv(), 2);
  Frame();
  EXPECT_EQ(fw.GetShoot() - fw.GetShootBase(true), 12);
  EXPECT_EQ(fw2.GetShoot() - fw2.GetShootBase(true), 12);
  // The defender is outside the targeted category and the opposing forward is on the wrong side,
  // so both keep their base.
  EXPECT_EQ(df.GetShoot(), 123);
  EXPECT_EQ(enemy_fw.GetShoot(), 123);
  Frame();  // cleared and rebuilt, not added up over frames
  EXPECT_EQ(fw.GetShoot() - fw.GetShootBase(true), 12);

  Give(0, kProper, SP::TARGET_TYPE::TARGET_TEAM_CATEGORY_FW_CF, SP::TARGET_PARAM_TYPE::SHOOT,
       SP::VAL_TYPE::VAL, -20);
  Frame();
  // TARGET_TEAM is the side opposite the owner, and VAL adds the number itself: 123 - 20 = 103.
  // The user's forward is back at 123 because the first skill is gone.
  EXPECT_EQ(enemy_fw.GetShoot(), 103);
  EXPECT_EQ(fw.GetShoot(), 123);
}

// The debug value view's cancel switch: effects cannot be switched off, so its toggle reads
// back on at the next redraw.
TEST_F(SubPassiveTest, TheCancelSwitchNeitherTurnsOnNorStopsTheEffects) {
  Give(0, kProper, SP::TARGET_TYPE::MY_TEAM_CATEGORY_FW, SP::TARGET_PARAM_TYPE::SHOOT,
       SP::VAL_TYPE::PER, 10);
  // Set on both ends of the effect, the owner who gives it and the forward who receives it.
  for (Chara* c : {&owner, &fw}) c->SetSubPassiveCancel_Debug(true);
  EXPECT_FALSE(owner.IsSubPassiveCancel_Debug());
  EXPECT_FALSE(fw.IsSubPassiveCancel_Debug());
  Frame();
  EXPECT_EQ(fw.GetShoot() - fw.GetShootBase(true), 12);
}

TEST_F(SubPassiveTest, ConditionsThatSwitchANodeOff) {
  struct Case {
    const char* what;
    int32_t condition;
    int32_t sub_condition;
    SP::TARGET_TYPE target;
    bool second_half;
    int32_t aptitude;
    int32_t expected_add;
  };
  // The forward is the one measured, and 12 is 10 percent of 123, truncated. Condition 2 is tried
  // in both halves, so its 0 in the second half is known to come from the half and not from a dead
  // node.
  const Case cases[] = {
      {"applies", 0, kProper, SP::TARGET_TYPE::MY_TEAM_ALL, false, 2, 12},
      {"no aptitude", 0, kProper, SP::TARGET_TYPE::MY_TEAM_ALL, false, 0, 0},
      {"sub-condition NONE", 0, 0, SP::TARGET_TYPE::MY_TEAM_ALL, false, 2, 0},
      {"first half only, in the second", 2, kProper, SP::TARGET_TYPE::MY_TEAM_ALL, true, 2, 0},
      {"first half only, in the first", 2, kProper, SP::TARGET_TYPE::MY_TEAM_ALL, false, 2, 12},
      {"second half only, in the first", 3, kProper, SP::TARGET_TYPE::MY_TEAM_ALL, false, 2, 0},
      {"placeholder target", 0, kProper, SP::TARGET_TYPE::TARGET_TEAM_CATEGORY_NOP1, false, 2, 0},
      {"no target", 0, kProper, SP::TARGET_TYPE::NONE, false, 2, 0},
  };
  for (const Case& c : cases) {
    // The owner shares this card, so the new level counts in the next frame without another
    // SetData.
    card->_proper["position7"] = c.aptitude;
    league.second_half = c.second_half;
    Give(c.condition, c.sub_condition, c.target, SP::TARGET_PARAM_TYPE::SHOOT, SP::VAL_TYPE::PER,
         10);
    Frame();
    EXPECT_EQ(fw.GetShoot() - fw.GetShootBase(true), c.expected_add) << c.what;
  }
}

TEST_F(SubPassiveTest, StaminaRatesOnlyAsPercentAndRecovery) {
  Give(0, kProper, SP::TARGET_TYPE::MY_ONLY, SP::TARGET_PARAM_TYPE::STAMINA_USE, SP::VAL_TYPE::VAL,
       -20);
  Frame();
  // A flat value on the stamina rate is ignored, while -20 as a percentage becomes -0.2.
  EXPECT_FLOAT_EQ(owner.GetStaminaUseRateAddVal(), 0.0f);
  Give(0, kProper, SP::TARGET_TYPE::MY_ONLY, SP::TARGET_PARAM_TYPE::STAMINA_USE, SP::VAL_TYPE::PER,
       -20);
  Frame();
  EXPECT_FLOAT_EQ(owner.GetStaminaUseRateAddVal(), -0.2f);
  EXPECT_FLOAT_EQ(fw.GetStaminaUseRateAddVal(), 0.0f);  // the owner alone
  Give(0, kProper, SP::TARGET_TYPE::MY_TEAM_CATEGORY_DF, SP::TARGET_PARAM_TYPE::RECOVERY,
       SP::VAL_TYPE::VAL, 3);
  df.SetStaminaRec(5);
  Frame();
  // Recovery does take a flat value: 5 + 3 = 8.
  EXPECT_EQ(df.GetStaminaRec(), 8);
}

}  // namespace
}  // namespace LeagueGame2
