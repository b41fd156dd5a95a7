/*
 * Checks the numbers a player works out from his base values, his formation slot, his stamina and
 * the league's rates, and where the ball is while held and after release. Slot builds a formation
 * slot from a small record, and a player gets it through SetFormationData or Startup. Additions
 * made during a frame last until PreUpdate, so several tests read a value before and after that
 * call. The last part follows the aptitude level from slot to master row to card.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "foundation/record/Value.h"
#include "match/sim/Ball.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/match/sim/FormationRows.h"
#include "tests/match/sim/MatchFakes.h"

namespace LeagueGame2 {
namespace {

// Position, x and y are filled in here for every slot, so callers pass just the entries they test.
FormationData Slot(const char* postion, std::initializer_list<std::pair<const char*, Value>> more) {
  Dict rec;
  rec.Set("postion", postion);
  rec.Set("x", 0);
  rec.Set("y", 0);
  for (const auto& [key, value] : more) rec.Set(key, value);
  FormationData slot;
  // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
  EXPECT_EQ(slot.Set(&rec), "");
  return slot;
}

TEST(CharaParams, ProperBonusSlotRateAndAddValue) {
  Chara c(false);
  c.SetShootBase(100);
  c.SetBounusProperRate(1.05f);
  // 1.05 is the float 1.04999995: 100 x 1.05 truncates to 104.
  EXPECT_EQ(c.GetShoot(), 104);
  const FormationData slot = Slot("FW", {{"shoot", 10}});
  c.SetFormationData(&slot);
  // The sum is truncated once at the end; cutting the parts first would give 104 + 10 = 114.
  EXPECT_EQ(c.GetShoot(), 115);  // 105 + 10.5, truncated
  c.AddShootBaseAddVal(7);
  EXPECT_EQ(c.GetShoot(), 122);
  // PreUpdate drops the added 7 but keeps the slot and the bonus rate.
  c.PreUpdate();
  EXPECT_EQ(c.GetShoot(), 115);
  // A base that comes to nothing still counts as 1.
  EXPECT_EQ(c.GetPass(), 1);
  c.AddPassBaseAddVal(-5);
  EXPECT_EQ(c.GetPass(), 1);
  // The plain base of 100 counts here, without the bonus rate or the slot's 10 percent.
  EXPECT_EQ(c.GetBtlPointBase(), 100);
}

TEST(CharaParams, RadiiBySlotType) {
  struct Case {
    const char* postion;
    float pass_cut;
    float btl_hit;
    float shoot_decay;
  };
  // The comparisons are exact. 30.000002f is the next float above 30, so reordering the arithmetic
  // behind the radius can break this row.
  const Case cases[] = {{"DF_CB", 80, 40, 32.5f},
                        {"DF_SB", 60, 30, 30.000002f},
                        {"MF_DMF", 60, 30, 27.5f},
                        {"GK", 40, 20, 25}};
  for (const Case& c : cases) {
    Chara chara(true);
    const FormationData slot = Slot(c.postion, {});
    chara.SetFormationData(&slot);
    EXPECT_EQ(chara.GetPassCutRadius(), c.pass_cut) << c.postion;
    EXPECT_EQ(chara.GetBtlHitRadius(), c.btl_hit) << c.postion;
    EXPECT_EQ(chara.GetShootDecayRadius(), c.shoot_decay) << c.postion;
  }
  const Chara no_slot(false);
  // Without a slot the radius is 40, the same as for a keeper.
  EXPECT_EQ(no_slot.GetPassCutRadius(), 40.0f);
}

TEST(CharaStamina, ClampsAndCountsRequestedCosts) {
  Chara c(false);
  c.SetStaminaMax(100);
  c.SetStamina(10);
  c.AddStamina(-30);
  EXPECT_EQ(c.GetStamina(), 0);
  // The cost is counted as requested, 30, although just 10 could be taken. Gaining stamina does
  // not lower the count.
  EXPECT_EQ(c.GetUseStamina(), 30);
  c.AddStamina(200);
  EXPECT_EQ(c.GetStamina(), 100);
  EXPECT_EQ(c.GetUseStamina(), 30);
  // The limit is included: 30 of 100 is a pinch, 31 is not.
  c.SetStamina(30);
  EXPECT_TRUE(c.IsStaminaPinch());
  c.SetStamina(31);
  EXPECT_FALSE(c.IsStaminaPinch());
}

TEST(CharaStamina, UseRateAndRecovery) {
  testing::FakeLeague league(1);
  league.stamina_rate_1p = 0.5f;
  Chara c(false);
  c.SetLeague(&league);
  c.SetStaminaMax(100);
  c.SetStamina(100);
  c.AddStaminaUseRateAddVal(-0.1f);
  // 50 x (1 - 0.1) = 45. The next call brings the rate to -1.5, which would make the cost -25, so
  // the floor of 1 applies.
  EXPECT_EQ(c.GetCalcUseStamina(50), 45);
  c.AddStaminaUseRateAddVal(-1.4f);
  EXPECT_EQ(c.GetCalcUseStamina(50), 1);  // a real cost never drops below 1
  EXPECT_EQ(c.GetCalcUseStamina(0), 0);
  // The use rate of -1.5 is still in force, yet the loss is 22: this call applies the side's rate
  // alone and takes the cost as given.
  c.SubStaminaConsumption(45);  // 22.5 at the side's rate, truncated
  EXPECT_EQ(c.GetStamina(), 78);
  c.SetStaminaRec(5);
  c.AddStaminaRecAddVal(-9);
  EXPECT_EQ(c.GetStaminaRec(), 0);
  // Clears the -9, so the recovery is 5 again and 78 becomes 83. Without this step nothing would
  // be recovered.
  c.PreUpdate();
  c.UpdateStaminaRec();
  EXPECT_EQ(c.GetStamina(), 83);
}

TEST(CharaSpeed, BallStaminaSlotAndGameSpeed) {
  testing::FakeLeague league(1);
  Chara c(false);
  c.SetLeague(&league);
  c.SetSpeed(1.0f);
  c.SetStaminaMax(100);
  c.SetStamina(100);
  EXPECT_FLOAT_EQ(c.GetSpeed(), 2.2f);
  Ball ball;
  c.SetBall(&ball);
  // Holding the ball leaves 0.8 of the speed, 2.2 x 0.8 = 1.76, and empty stamina halves that to
  // 0.88.
  EXPECT_FLOAT_EQ(c.GetSpeed(), 1.76f);
  c.SetStamina(0);
  EXPECT_FLOAT_EQ(c.GetSpeed(), 0.88f);
  const FormationData slot = Slot("FW", {{"map_speed", 50}});
  c.SetFormationData(&slot);
  league.speed_rate = 3.0f;
  // The slot's 50 adds 0.5 after the ball and stamina factors, and the game speed multiplies the
  // sum.
  EXPECT_FLOAT_EQ(c.GetSpeed(), (0.88f + 0.5f) * 3.0f);
  // The plain speed leaves out the ball and the stamina but keeps the slot and the game speed.
  EXPECT_FLOAT_EQ(c.GetSpeedPlain(), (2.2f + 0.5f) * 3.0f);
}

TEST(MatchBall, FollowsHolderAndStaysWhereLeft) {
  Chara holder(false);
  holder.SetPos({100, 200});
  Ball ball;
  EXPECT_FALSE(ball.IsParent());
  // Taking a holder stores his place at once. While he holds the ball his live position is read,
  // and on release the stored one counts again.
  ball.SetParent(&holder);
  holder.SetPos({150, 210});
  EXPECT_EQ(ball.GetPos(), engine::Vec3(150, 210, 0));  // the holder's current place
  ball.SetParent(nullptr);
  EXPECT_EQ(ball.GetPos(), engine::Vec3(100, 200, 0));  // where the last refresh saw him
  ball.SetParent(&holder);
  ball.UpdateFrame();
  // This move comes after the last refresh, so the released ball stays at (150, 210).
  holder.SetPos({300, 300});
  ball.SetParent(nullptr);
  EXPECT_EQ(ball.GetPos(), engine::Vec3(150, 210, 0));
}

}  // namespace
}  // namespace LeagueGame2

namespace LeagueGame2 {
namespace {

// The level takes three look-ups: the formation id picks the master row, the position index plus
// one picks its slot entry, and the name found there picks the card's aptitude. A miss at any of
// them gives level 0, not an error.
class ProperLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(testing::LoadFormation("5", 3, "position7"));
    card->_proper["position7"] = 2;
  }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }

  FormationData SlotAt(int32_t formation_id, int32_t position_index) {
    FormationData slot = Slot("MF", {{"position_index", position_index}});
    slot.SetFormationId(formation_id);
    return slot;
  }

  std::shared_ptr<StdChara::CharaDataEx> card = std::make_shared<StdChara::CharaDataEx>();
};

TEST_F(ProperLevelTest, AptitudeOfTheSlotsPositionAndLevelZeroWhenMissing) {
  struct Case {
    int32_t formation_id;
    int32_t position_index;
    int32_t level;
  };
  // Slot number 3 names "position7"; slot 4 has no id; formation 6 has no master row.
  const Case cases[] = {{5, 2, 2}, {5, 3, 0}, {6, 2, 0}, {5, -1, 0}};
  for (const Case& c : cases) {
    Chara chara(false);
    chara.SetData(card);
    const FormationData slot = SlotAt(c.formation_id, c.position_index);
    chara.Startup(&slot);
    EXPECT_EQ(chara.GetCalcPositionProperLv(), c.level)
        << c.formation_id << "/" << c.position_index;
    // Each level is worth 5 percent, so level 2 gives 1.1 and level 0 leaves the values as they
    // are.
    EXPECT_FLOAT_EQ(chara.GetBounusProperRate(), 1.0f + 0.05f * static_cast<float>(c.level));
  }
  card->_proper.erase("position7");  // a card without that aptitude entry
  Chara chara(false);
  chara.SetData(card);
  const FormationData slot = SlotAt(5, 2);
  chara.Startup(&slot);
  EXPECT_EQ(chara.GetCalcPositionProperLv(), 0);
}

TEST(CharaStartup, WithoutSlotStandsOnAnEmptyOwnSlot) {
  Chara bench(false);
  bench.SetPos({300, 300});
  bench.Startup(nullptr);
  ASSERT_NE(bench.GetFormationData(), nullptr);
  EXPECT_EQ(bench.GetFormationData()->GetPositionIndex(), -1);
  // Startup moves him to the empty slot's place, so the (300, 300) set before is lost.
  EXPECT_EQ(bench.GetPos(), engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(bench.GetBounusProperRate(), 1.0f);
}

}  // namespace
}  // namespace LeagueGame2
