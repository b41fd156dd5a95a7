// The command manager: panels, offered nodes and the automatic choice.

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/draw/components/SpriteRenderer.h"
#include "match/presentation/panels/CmdUIPanel_Normal.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "tests/match/presentation/CmdPanelFixture.h"

namespace LeagueGame2::testing {
namespace {

// Checks the command manager itself: which panel is active, which nodes are on offer, and how the
// automatic choice settles on one. Starting a panel fills the node list, and choosing or clearing
// closes the panel again. The automatic choice works on that list, so the tests compare the
// league's random seed before and after to see whether a draw was made.
class CmdUIMgrTest : public CmdPanelTest {};

TEST_F(CmdUIMgrTest, PanelsStartHiddenAndHideAgainOnClear) {
  EXPECT_TRUE(mgr.IsPanelEmpty());
  Chara& holder = Player(false, {500, 340}, 10);
  GiveBall(holder);
  mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, holder, nullptr, {});
  EXPECT_FALSE(mgr.IsPanelEmpty());
  EXPECT_EQ(mgr.GetActivePanel()->GetMainObj(), ui.root->Find("left/DrribleAction"));
  mgr.Clear();
  EXPECT_TRUE(mgr.IsPanelEmpty());
  EXPECT_TRUE(mgr.GetSelectNodeList().empty());
}

TEST_F(CmdUIMgrTest, FindsPanelsByExactClass) {
  CmdUIPanel_Pass* pass = mgr.GetFindPanel_AndPreStart<CmdUIPanel_Pass>();
  CmdUIPanel_PassAndGo* go = mgr.GetFindPanel_AndPreStart<CmdUIPanel_PassAndGo>();
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(go, nullptr);
  // Both pointers are cast to the common base so that they can be compared. Two different objects
  // show that a search for one class does not return the other.
  EXPECT_NE(static_cast<CmdUIPanel*>(pass), static_cast<CmdUIPanel*>(go));
  const CmdUIPanel& found = *pass;
  EXPECT_EQ(typeid(found), typeid(CmdUIPanel_Pass));
}

TEST_F(CmdUIMgrTest, EachStartupRaisesTheSortingOrdersBy300) {
  auto* sprite = ui.root->Find("left/DrribleAction")->GetComponent<engine::SpriteRenderer>();
  const int after_first = sprite->sortingOrder();
  // A second Startup on the same ui adds to the orders already there and does not set them afresh,
  // so only the difference is compared.
  mgr.Startup(&ui);
  EXPECT_EQ(sprite->sortingOrder(), after_first + 300);
  EXPECT_TRUE(mgr.IsPanelEmpty());
}

TEST_F(CmdUIMgrTest, SelectNodeLookUpsTakeTheFirstMatch) {
  // Both nodes share the id "x" on purpose: the search by id must stop at the first one added,
  // while the search by command type still reaches the second.
  const CmdNode& first = mgr.AddSelectNode(std::make_unique<CmdNode_Dribble>("x", "A", 1));
  mgr.AddSelectNode(std::make_unique<CmdNode_Sliding>("x", "B", 1));
  EXPECT_EQ(mgr.GetSelectNode("x"), &first);
  EXPECT_EQ(mgr.GetSelectNode("y"), nullptr);
  EXPECT_EQ(mgr.GetFindSelectNode(CMD_TYPE::SLIDING)->GetText(), "B");
  // An unknown id sets no result, so the choice stays open.
  mgr.SetResultNode_forNodeId("y");
  EXPECT_FALSE(mgr.IsEnd());
  EXPECT_EQ(mgr.PrintSelectNode_Debug(), "Cmd Select NULL");
  mgr.SetResultNode_forNodeId("x");
  EXPECT_EQ(mgr.PrintSelectNode_Debug(), "Cmd Select ID:x class:");
}

TEST_F(CmdUIMgrTest, AutoSelectWithNothingOfferedLeavesThePanelForTheUser) {
  Chara& holder = Player(false, {500, 340}, 10);
  GiveBall(holder);
  // Enabling the panel directly skips StartCmdPanel, so it is visible with an empty node list.
  mgr.GetFindPanel_AndPreStart<CmdUIPanel_Normal>()->SetEnable(true);
  EXPECT_FALSE(mgr.ExeAutoSelect(holder, true));
  EXPECT_FALSE(mgr.IsEnd());
  EXPECT_FALSE(mgr.IsPanelEmpty());
}

TEST_F(CmdUIMgrTest, AnAIThatPicksNothingGetsTheFirstNodeWithoutADraw) {
  Chara& holder = Player(false, {500, 340}, 10);  // no AI bound
  GiveBall(holder);
  mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, holder, nullptr, {});
  // The seed is read after the panel has started, so only draws made by the automatic choice would
  // change it.
  const int32_t seed = league.rand.GetRandSeed();
  ASSERT_TRUE(mgr.ExeAutoSelect(holder, true));
  EXPECT_EQ(mgr.GetResultNode(), mgr.GetSelectNodeList().front());
  EXPECT_EQ(league.rand.GetRandSeed(), seed);
  EXPECT_TRUE(mgr.IsPanelEmpty());
}

// The AI's pick among the holder's commands on fixed seeds: each node kind is its own class,
// so the AI weighs dribbles against passes (one node of each class).
class AutoSelectTest : public CmdUIMgrTest {
 protected:
  // The chosen command and the seed left behind. Comparing both catches a run that reaches the
  // same choice with a different number of draws.
  struct Outcome {
    std::string result;
    int32_t seed_after = 0;
  };

  // Rebuilds the whole field for each run, so that nothing from an earlier run can sway the
  // choice. The league's lists and ball holder are emptied before the players themselves are let
  // go.
  Outcome Run(int32_t seed, int32_t stamina) {
    league.players.clear();
    league.enemies.clear();
    league.ball_holder = nullptr;
    charas.clear();
    Chara& holder = AddWithAI(false, {500, 340});
    AddWithAI(false, {600, 340});
    AddWithAI(false, {650, 200});
    AddWithAI(true, {560, 300}, "DF_CB");
    AddWithAI(true, {700, 420}, "DF_CB");
    GiveBall(holder);
    holder.SetStamina(stamina);
    // Seeded only once the players are in place, so the draws counted from here belong to the
    // panel and the choice.
    league.rand = KstRandom(seed);
    mgr.BeginTurn();
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, holder, nullptr, {});
    EXPECT_TRUE(mgr.ExeAutoSelect(holder, true));
    EXPECT_TRUE(mgr.IsPanelEmpty());
    // Every player has league man id 0 here: the receiver tells the passes apart.
    std::string result = mgr.GetResultNode()->GetId();
    // The index follows the order of creation: 0 is the holder, 1 the mate at (600, 340) and 2 the
    // one at (650, 200). A command without a receiver gets no suffix.
    for (size_t i = 0; i < charas.size(); ++i)
      if (charas[i].get() == mgr.GetResultNode()->GetTargetPassChara())
        result += " to " + std::to_string(i);
    return {result, league.rand.GetRandSeed()};
  }
};

TEST_F(AutoSelectTest, PicksTheSameCommandForTheSameSeed) {
  struct Case {
    int32_t seed;
    int32_t stamina;
    const char* result;
  };
  // Seed 77 shows the effect of stamina: at 100 it picks pass and go, at 50 that can no longer be
  // paid and a plain pass to the same receiver comes out, and at 10 the free variant.
  const Case cases[] = {
      {1, 100, "pass_0 to 2"},
      {77, 100, "passandgo_0 to 2"},
      {4242, 100, "pass_0 to 2"},
      {99999, 100, "pass_0 to 1"},
      {1, 50, "pass_0 to 2"},
      {77, 50, "pass_0 to 2"},
      {4242, 50, "pass_0 to 2"},
      {1, 10, "cant_move_pass_0 to 2"},
      {77, 10, "cant_move_pass_0 to 2"},
  };
  for (const Case& c : cases) {
    const Outcome first = Run(c.seed, c.stamina);
    EXPECT_EQ(first.result, c.result) << c.seed << " " << c.stamina;
    const Outcome again = Run(c.seed, c.stamina);
    EXPECT_EQ(again.result, first.result);
    EXPECT_EQ(again.seed_after, first.seed_after);
  }
}

}  // namespace
}  // namespace LeagueGame2::testing
