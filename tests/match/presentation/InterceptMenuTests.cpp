// The intercept event through the older panel tree, and the developer's forced command kinds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/presentation/panels/CmdUIPanel_Normal.h"
#include "match/presentation/tree/CmdPanelMgr.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/sim/event/HeadlessCmdPanel.h"
#include "tests/match/presentation/CmdPanelFixture.h"
#include "tests/match/scene/HeadlessHalf.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2::testing {
namespace {

// The headless panels, with the intercept menu going through the tree as on the screen.
class TreeInterceptPanel : public HeadlessCmdPanel, public CmdUILeague {
 public:
  // The tree gets this object as its league, so the player lists and random numbers it asks for
  // are answered by the overrides below, straight from the pitch.
  explicit TreeInterceptPanel(LeaguePitch& pitch) : _pitch(pitch) { _tree.Startup(this); }
  bool StartPassCutMenu_AutoSelect(const Chara& cutter) override {
    // The menu is run to its end inside this call, so the tree's result can be read right after
    // it. Returning true tells the event that the choice is made; on false the event makes its own
    // draw.
    CmdUtil::ExeMenu_PassCut(cutter, _tree);
    choices.push_back(_tree.GetResultNodeId());
    return true;
  }
  engine::SceneObject* GetActionSelectUI() override { return nullptr; }
  bool IsAtkRight() const override { return _pitch.IsAtkRight(); }
  const std::vector<Chara*>& GetPlayerAry() const override { return _pitch.GetPlayerAry(); }
  const std::vector<Chara*>& GetEnemyAry() const override { return _pitch.GetEnemyAry(); }
  int32_t GetRandVal(int32_t min, int32_t max) override {
    // Draws must come from the pitch's own generator. A separate one would leave the match's
    // random sequence a step behind after every menu, and the logs of the two runs would part.
    return _pitch.GetRand().GetRandVal(min, max);
  }

  // The chosen node's id for each intercept menu, in the order the menus came up.
  std::vector<std::string> choices;

 private:
  LeaguePitch& _pitch;
  CmdPanelMgr _tree;
};

// The same seed is played twice, once with the headless panel's own choice and once with the menu
// on the tree. Equal logs mean the tree makes the same choices and uses up random numbers at the
// same rate.
TEST(InterceptMenu, AHalfPlaysTheSameWithTheMenuOnTheTree) {
  testsupport::Harness harness;
  for (const int32_t seed : {7, 11, 23}) {
    const HeadlessHalfResult headless = RunHeadlessHalf(seed, false);
    // Held outside the callback because the pitch only gets a raw pointer, and because the choices
    // are read after the half has been played.
    std::unique_ptr<TreeInterceptPanel> panel;
    const HeadlessHalfResult tree = RunHeadlessHalf(seed, false, [&](LeaguePitch& pitch) {
      panel = std::make_unique<TreeInterceptPanel>(pitch);
      pitch.SetCmdPanel(panel.get());
    });
    EXPECT_EQ(tree.log, headless.log) << "seed " << seed;
    // Without this check a half that never reached an intercept would pass while proving nothing
    // about the tree.
    EXPECT_FALSE(panel->choices.empty()) << "seed " << seed << " had no intercept menu";
    for (const std::string& id : panel->choices)
      EXPECT_TRUE(id == "pass_cut" || id == "cant_move") << id;
  }
}

class InterceptMgrTest : public CmdPanelTest {};

// The manager's menu must cost exactly one draw, the same as the event's own choice, and must
// leave no panel on the screen.
TEST_F(InterceptMgrTest, TheManagerChoosesTheMenuWithOneDrawAndNeverShowsIt) {
  CmdUIMgr unstarted;
  Chara& cutter = Player(true, {500, 340}, 7);
  EXPECT_FALSE(unstarted.StartPassCutMenu_AutoSelect(cutter)) << "the event draws itself";
  // The two stamina values fall on either side of the limit of 50: 100 can pay for the cut, 49
  // cannot and is left with "cant_move".
  for (const int32_t stamina : {100, 49}) {
    cutter.SetStamina(stamina);
    const int32_t seed = league.rand.GetRandSeed();
    ASSERT_TRUE(mgr.StartPassCutMenu_AutoSelect(cutter));
    // A second generator started from the saved seed makes a single draw. Equal seeds afterwards
    // show that the manager drew once, even for the menu that offers no real cut.
    KstRandom one_draw(seed);
    one_draw.GetRandVal(0, 1);
    EXPECT_EQ(league.rand.GetRandSeed(), one_draw.GetRandSeed());
    CmdPanelMgr& tree = mgr.GetCmdPanelMgr();
    EXPECT_EQ(tree.GetResultNodeId(), stamina >= 50 ? "pass_cut" : "cant_move");
    EXPECT_EQ(tree.GetActivePanelCnt(), 0);
    // Each event starts without the last one's menu.
    mgr.Reset();
    EXPECT_TRUE(tree.IsPanelEmpty());
    EXPECT_EQ(tree.GetResultNode(), nullptr);
  }
}

// Forcing a kind searches the nodes of the whole tree, presses one that matches and can be paid,
// and otherwise leaves both the result and the random sequence untouched.
TEST_F(InterceptMgrTest, ForcedKindsPressOnlyNodesOfTheKindAndSkillsOnlyForSkill) {
  using K = SkillDataActive::SKILL_TYPE;
  CmdPanelMgr tree;
  tree.Startup(&ui);
  Chara& player = Player(false, {500, 340}, 1);
  auto skill = ActiveSkill(12, K::DRIBBLE, 1, 10, "Rocket");
  // Every case needs a fresh tree, since a press leaves its result behind. The dribble and sliding
  // nodes are put on the second panel, behind "open", so a search of the first panel alone would
  // not find them.
  auto build = [&] {
    tree.Reset();
    CmdPanel& first = tree.CreateCmdPanel("first");
    CmdPanel& more = tree.CreateCmdPanel("more");
    first.AddCmdNode(player, std::make_unique<CmdNodeBase>("open", "More", -1, "more"));
    first.AddCmdNode(player, std::make_unique<CmdNode_Skill>("skill_12", "Rocket", 10, &player,
                                                             *skill->ActiveData()));
    more.AddCmdNode(player, std::make_unique<CmdNode_Dribble>("dribble", "Dribble", 10));
    more.AddCmdNode(player, std::make_unique<CmdNode_Sliding>("sliding", "Sliding", 500));
  };
  struct Case {
    CMD_TYPE type;
    bool pressed;
    std::string id;
  };
  const Case cases[] = {
      {CMD_TYPE::DRIBBLE, true, "dribble"},  // the skill answers DRIBBLE too, but is left out
      {CMD_TYPE::SKILL, true, "skill_12"},
      {CMD_TYPE::SLIDING, false, ""},  // the one sliding node cannot be paid
      {CMD_TYPE::SHOOT, false, ""},
  };
  for (const Case& c : cases) {
    build();
    // Read after the build, so that only draws made by the selection itself count in the
    // comparison below.
    const int32_t seed = league.rand.GetRandSeed();
    EXPECT_EQ(tree.StartPanel_AutoSelect_Debug(c.type, player), c.pressed);
    EXPECT_EQ(tree.GetResultNodeId(), c.id);
    EXPECT_EQ(league.rand.GetRandSeed() != seed, c.pressed) << "one draw, only when pressed";
  }
  // The kinds in order: the first that has a node is pressed.
  build();
  // SHOOT has no node and is passed over, SKILL finds skill_12, and the search ends there although
  // DRIBBLE has a node too. The order of the list decides, not the order of the nodes.
  tree.SetDebugCmdTypeAry({CMD_TYPE::SHOOT, CMD_TYPE::SKILL, CMD_TYPE::DRIBBLE});
  tree.StartPanel_AutoSelect(player);
  EXPECT_EQ(tree.GetResultNodeId(), "skill_12");
  build();
  tree.SetDebugCmdTypeAry({CMD_TYPE::SHOOT});
  tree.StartPanel_AutoSelect(player);
  EXPECT_EQ(tree.GetResultNode(), nullptr) << "no kind has a node: nothing is pressed";
}

// The manager works differently from the tree: it first collects one node for each listed kind,
// then draws among those collected.
TEST_F(InterceptMgrTest, ForcedKindsOnTheManagerCollectTheFirstNodeOfEachKind) {
  Chara& holder = Player(false, {500, 340}, 10);
  // No node has been added yet, so there is nothing to collect and the call reports false.
  EXPECT_FALSE(mgr.ExeAutoSelect_Debug(std::vector<CMD_TYPE>{CMD_TYPE::DRIBBLE}));
  // The manager owns the node from here on. The returned reference is kept so that the result can
  // be compared by address.
  const CmdNode& dribble = mgr.AddSelectNode(std::make_unique<CmdNode_Dribble>("d1", "A", 1));
  // A second dribble node that must never be the result, since only the first node of a kind is
  // collected.
  mgr.AddSelectNode(std::make_unique<CmdNode_Dribble>("d2", "B", 1));
  const CmdNode& sliding = mgr.AddSelectNode(std::make_unique<CmdNode_Sliding>("s", "C", 1));
  const int32_t seed = league.rand.GetRandSeed();
  EXPECT_FALSE(mgr.ExeAutoSelect_Debug(std::vector<CMD_TYPE>{CMD_TYPE::SHOOT}));
  EXPECT_EQ(league.rand.GetRandSeed(), seed) << "nothing collected, no draw";
  // Collected: d1, s, d1 (a kind listed twice collects its node twice).
  const std::vector<CMD_TYPE> kinds = {CMD_TYPE::DRIBBLE, CMD_TYPE::SLIDING, CMD_TYPE::DRIBBLE};
  KstRandom expected(seed);
  // The upper bound is not included, so the index is 0, 1 or 2. Index 1 is the sliding node and
  // both others are d1, which gives the dribble two chances in three.
  const int32_t index = expected.GetRandVal(0, 3);
  // A panel is on when the choice is made, and the manager must still report itself empty
  // afterwards.
  mgr.GetFindPanel_AndPreStart<CmdUIPanel_Normal>()->SetEnable(true);
  ASSERT_TRUE(mgr.ExeAutoSelect_Debug(kinds));
  EXPECT_EQ(mgr.GetResultNode(), index == 1 ? &sliding : &dribble);
  EXPECT_EQ(league.rand.GetRandSeed(), expected.GetRandSeed());
  EXPECT_TRUE(mgr.IsPanelEmpty());
  // Outside developer builds the forced kinds are never taken: the AI (none here) decides.
  mgr.Reset();
  // Reset dropped the result but not the added nodes, so d1 and the sliding node can be chosen
  // again without adding them anew.
  mgr.SetDebugCmdTypeAry({CMD_TYPE::SLIDING});
  ASSERT_TRUE(mgr.ExeAutoSelect(holder, true));
  EXPECT_EQ(mgr.GetResultNode(), IsDeveloperBuild() ? &sliding : &dribble);
}

}  // namespace
}  // namespace LeagueGame2::testing
