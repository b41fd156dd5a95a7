// The older panel tree and its intercept menu.

#include <gtest/gtest.h>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/text/Panel.h"
#include "match/presentation/tree/CmdPanelMgr.h"
#include "match/presentation/tree/ColorFill.h"
#include "tests/match/presentation/CmdPanelFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2::testing {
namespace {

// Exercises command panels built as a tree: each test creates panels, fills them with nodes,
// starts the tree and then makes a choice by click, tap or automatic selection. A node may name
// the panel it leads to; one that names none ends the choice and becomes the result node. The
// fixture starts one manager on the shared ui, so panels must be created and filled before the
// first panel is started.
class CmdPanelTreeTest : public CmdPanelTest {
 protected:
  void SetUp() override {
    CmdPanelTest::SetUp();
    tree.Startup(&ui);
  }
  CmdPanelMgr tree;
};

TEST_F(CmdPanelTreeTest, InterceptMenuOffersOneChoiceAndDrawsOnce) {
  // At 100 the intercept can be paid and is the only row; at 20 the menu gains a second row, yet
  // the selectable count stays 1 because the unpayable row is not counted.
  for (const int32_t stamina : {100, 20}) {
    tree.Reset();
    Chara& cutter = Player(true, {500, 340}, 7);
    cutter.SetStamina(stamina);
    CmdPanel& menu = CmdUtil::CreateMenu_PassCut(cutter, tree);
    const bool can_pay = stamina >= 50;
    ASSERT_EQ(menu.GetCmdNodeList().size(), can_pay ? 1u : 2u);
    EXPECT_EQ(tree.GetCalcSelectCnt(stamina), 1);
    const int32_t seed = league.rand.GetRandSeed();
    tree.StartPanel_AutoSelect(cutter);
    EXPECT_EQ(tree.GetResultNodeId(), can_pay ? "pass_cut" : "cant_move");
    // Replays a single draw from the seed taken before the selection. Equal seeds afterwards show
    // that even a menu with one choice uses up exactly one random number, which keeps later draws
    // in step.
    KstRandom one_draw(seed);
    one_draw.GetRandVal(0, 1);
    EXPECT_EQ(league.rand.GetRandSeed(), one_draw.GetRandSeed());
    // The unpayable intercept is covered; "Can't Act" (no cost) is not.
    auto* cover = menu.GetNodeObj(*menu.GetFindNode("pass_cut"))->GetComponent<ColorFill>();
    EXPECT_EQ(cover->GetFillObj()->activeSelf(), !can_pay);
  }
}

TEST_F(CmdPanelTreeTest, RowsStackAndAFinalChoiceEndsTheWholeChain) {
  Chara& player = Player(false, {500, 340}, 1);
  CmdPanel& first = tree.CreateCmdPanel("first");
  CmdPanel& second = tree.CreateCmdPanel("second");
  CmdPanel& third = tree.CreateCmdPanel("third");
  first.AddCmdNode(player, std::make_unique<CmdNodeBase>("a", "A", -1, "second"));
  first.AddCmdNode(player, std::make_unique<CmdNodeBase>("b", "B", -1));
  CmdNodeBase& c = first.AddCmdNode(player, std::make_unique<CmdNodeBase>("c", "C", -1));
  // Rows are 0.6 apart going down, so the third row (index 2) sits at -1.2.
  EXPECT_NEAR(first.GetNodeObj(c)->localPosition().y, -2 * 0.6f, 1e-5f);
  second.AddCmdNode(player, std::make_unique<CmdNodeBase>("back", "Back", -1, "prev_panel"));
  second.AddCmdNode(player, std::make_unique<CmdNodeBase>("d", "D", -1, "third"));
  CmdNodeBase& e = third.AddCmdNode(player, std::make_unique<CmdNodeBase>("e", "E", -1));

  tree.StartPanel_FirstPanel();
  first.ExeClick(*first.GetFindNode("a"));
  EXPECT_TRUE(second.IsActive());
  // The second panel opens 2.5 to the right of -3, at x = -0.5.
  EXPECT_NEAR(second.GetPos().x, -3 + 2.5f, 1e-5f);
  // The first panel no longer reacts while the second is open.
  first.ExeClick(c);
  EXPECT_FALSE(tree.IsEnd());
  // Follows the chain to its end: "d" opens the third panel, and "e" leads nowhere, so it becomes
  // the result and closes all three panels.
  second.ExeClick(*second.GetFindNode("d"));
  third.ExeClick(e);
  EXPECT_EQ(tree.GetResultNode(), &e);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_FALSE(third.IsActive());
  EXPECT_EQ(tree.PrintSelectNode_Debug(), "Cmd Select ID:e class:");
}

TEST_F(CmdPanelTreeTest, RowsAreTheShippedTextButtonAndATapChooses) {
  testsupport::Screenshot shot(harness.engine());
  Chara& player = Player(false, {500, 340}, 1);
  // 30 lies between the two costs: the dribble at 20 can be paid, the shot at 50 cannot. The pass
  // has cost -1, which also keeps the number out of its label.
  player.SetStamina(30);
  CmdPanel& first = tree.CreateCmdPanel("first");
  first.AddCmdNode(player, std::make_unique<CmdNodeBase>("dribble", "Dribble", 20));
  CmdNodeBase& pass = first.AddCmdNode(player, std::make_unique<CmdNodeBase>("pass", "Pass", -1));
  first.AddCmdNode(player, std::make_unique<CmdNodeBase>("shoot", "Shoot", 50));
  engine::SceneObject* row = first.GetNodeObj(pass);
  EXPECT_EQ(row->name(), "pass");
  ASSERT_NE(row->GetComponent<PanelMono>(), nullptr);
  EXPECT_EQ(row->Find("text")->GetComponent<TextUnit>()->_text, "Pass");
  EXPECT_EQ(
      first.GetNodeObj(*first.GetFindNode("shoot"))->Find("text")->GetComponent<TextUnit>()->_text,
      "Shoot:50");
  tree.StartPanel_FirstPanel();
  harness.Step(2);
  EXPECT_NE(shot.Save("cmd_panel_tree"), "");
  // The unpayable row does not react; the payable one ends the choice.
  TapObject(first.GetNodeObj(*first.GetFindNode("shoot"))->Find("rect/button"));
  harness.Step(2);
  EXPECT_FALSE(tree.IsEnd());
  TapObject(row->Find("rect/button"));
  harness.Step(2);
  EXPECT_EQ(tree.GetResultNode(), &pass);
}

TEST_F(CmdPanelTreeTest, PanelsOpeningEachOtherInACircleDoNotHang) {
  Chara& player = Player(false, {500, 340}, 1);
  CmdPanel& a = tree.CreateCmdPanel("a");
  CmdPanel& b = tree.CreateCmdPanel("b");
  a.AddCmdNode(player, std::make_unique<CmdNodeBase>("to_b", "", -1, "b"));
  b.AddCmdNode(player, std::make_unique<CmdNodeBase>("to_a", "", -1, "a"));
  b.AddCmdNode(player, std::make_unique<CmdNodeBase>("free", "", -1));
  player.SetStamina(0);
  // The count walks a, b, a, b and so on until the depth limit. Only b holds a final node, so
  // every second level adds one and the total is half the limit. "free" counts even at stamina 0
  // because its cost is -1.
  EXPECT_EQ(tree.GetCalcSelectCnt(0), CmdPanelMgr::MAX_PANEL_DEPTH / 2);
}

}  // namespace
}  // namespace LeagueGame2::testing
