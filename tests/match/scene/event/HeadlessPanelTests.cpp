// The headless panels offer what the shown ones do, in their order and at their costs: skill
// commands among them, the own keeper as a receiver, the player's stamina add rate in every
// cost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/event/HeadlessCmdPanel.h"
#include "tests/match/scene/PitchSetup.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

using K = SkillDataActive::SKILL_TYPE;

// Both sides are set up afresh for each test, and the panel reads its nodes from whichever
// character the last StartCmdPanel call was given. Ids and CostOf look at that same node list, so
// they mean nothing before a panel has been started.
class HeadlessPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::SetUpSides(pitch, testing::FitCards(11, 100), testing::FitCards(11, 200)),
              "");
    for (Chara* c : pitch.GetPlayerAry()) {
      if (c->IsKeeper()) keeper = c;
    }
    ASSERT_NE(keeper, nullptr);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const CmdNode* n : panel.GetSelectNodes()) ids.push_back(n->GetId());
    return ids;
  }
  // Takes the first node with the id. The -1 for a missing node differs from every cost expected
  // here, so an absent command fails the check instead of passing as a free one.
  int32_t CostOf(const std::string& id) const {
    for (const CmdNode* n : panel.GetSelectNodes()) {
      if (n->GetId() == id) return n->GetUseVal();
    }
    return -1;
  }
  static std::string Lg(const Chara* c) { return std::to_string(c->GetLgManId()); }

  LeaguePitch pitch{5};
  HeadlessCmdPanel panel;
  Chara* keeper = nullptr;
};

TEST_F(HeadlessPanelTest, TheHoldersPanelOffersSkillsThenShotThenPassesAtTheAddedRate) {
  Chara& holder = *pitch.GetPlayerAry()[5];
  holder.SetSkillList({testing::ActiveSkill(5, K::SHOOT, 1, 5),
                       testing::ActiveSkill(6, K::PASS, 1, 5),
                       testing::ActiveSkill(7, K::DRIBBLE, 1, 5)});
  holder.SetShootRangeBase(2000.0f);
  // Adds a half to the rate, so a cost is multiplied by 1.5: 60 becomes 90, and 15 becomes 22.5,
  // which the panel reports as the whole number 22.
  holder.AddStaminaUseRateAddVal(0.5f);
  // Standing the keeper 60 units beside the holder brings him into the pass list; the assertion
  // below stops the test if he is not in it, since the order check would then not cover him.
  keeper->SetPos(holder.GetPos() + engine::Vec2{-60.0f, 0.0f});
  const std::vector<Chara*> receivers = holder.GetPassList(0, true, true);
  ASSERT_NE(std::find(receivers.begin(), receivers.end(), keeper), receivers.end())
      << "the own keeper is a receiver";

  panel.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, holder, nullptr, {});
  // The dribble skill belongs to the encounter's panel, not this one.
  std::vector<std::string> want = {"dribble_up", "dribble_center", "dribble_down", "skill_5"};
  // Nodes are grouped by command and then by receiver: the skill pass for all receivers, then the
  // shot, then all plain passes, then all passes with a run. Each group keeps the order of
  // GetPassList.
  for (const Chara* r : receivers) want.push_back("skill_pass_6_" + Lg(r));
  want.push_back("shoot");
  for (const Chara* r : receivers) want.push_back("pass_" + Lg(r));
  for (const Chara* r : receivers) want.push_back("passandgo_" + Lg(r));
  EXPECT_EQ(Ids(), want);
  // Base costs 15, 60, 40 and 60, each half as much again.
  EXPECT_EQ(CostOf("dribble_up"), 22);
  EXPECT_EQ(CostOf("shoot"), 90);
  EXPECT_EQ(CostOf("pass_" + Lg(receivers.front())), 60);
  EXPECT_EQ(CostOf("passandgo_" + Lg(receivers.front())), 90);
}

TEST_F(HeadlessPanelTest, AKeeperOffersNeitherDribblesNorPassAndGo) {
  keeper->SetSkillList({testing::ActiveSkill(6, K::PASS, 1, 5)});
  keeper->SetShootRangeBase(0.0f);  // after the skills, which derive it from the bases
  const std::vector<Chara*> receivers = keeper->GetPassList(0, true, true);
  // Without a receiver both lists could be empty and the comparison would prove nothing.
  ASSERT_FALSE(receivers.empty());
  panel.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *keeper, nullptr, {});
  std::vector<std::string> want;
  for (const Chara* r : receivers) want.push_back("skill_pass_6_" + Lg(r));
  for (const Chara* r : receivers) want.push_back("pass_" + Lg(r));
  EXPECT_EQ(Ids(), want);
}

TEST_F(HeadlessPanelTest, TheEncounterPanelsPutTheirSkillsFirst) {
  Chara& holder = *pitch.GetPlayerAry()[5];
  holder.SetSkillList({testing::ActiveSkill(7, K::DRIBBLE, 1, 5)});
  panel.StartCmdPanel(EventCmdPanel::PANEL::OFFENCE, holder, &holder, {});
  // Stops here on an empty panel, because front() on an empty vector is undefined.
  ASSERT_FALSE(Ids().empty());
  EXPECT_EQ(Ids().front(), "skill_7");
  EXPECT_TRUE(panel.GetSelectNodes().front()->IsCmdType(CMD_TYPE::DRIBBLE));

  Chara& defender = *pitch.GetEnemyAry()[5];
  defender.SetSkillList({testing::ActiveSkill(8, K::SLIDING, 1, 5)});
  panel.StartCmdPanel(EventCmdPanel::PANEL::DEFENCE, defender, &holder, {&defender});
  // The whole list is compared here, so an extra or missing defence command fails too, while the
  // offence panel above is checked only for its first node.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"skill_8", "sliding", "passcut", "deffence_wait"}));
  EXPECT_TRUE(panel.GetSelectNodes().front()->IsCmdType(CMD_TYPE::SLIDING));
}

}  // namespace
}  // namespace LeagueGame2
