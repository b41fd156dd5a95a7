// The command types each node kind answers, costs and labels.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "match/presentation/commands/CmdNodeKinds.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

using T = CMD_TYPE;
using K = SkillDataActive::SKILL_TYPE;

// Builds command nodes of each kind, asks them about every type in this list and compares the
// whole set of answers, so a surplus type fails a test just as a missing one does. Plain kinds and
// skill kinds each have a table of expected sets, and both go through the same probe. A last test
// covers costs, queries with several types and the labels. A command type left out of this list is
// never asked about, so a new one has to be added here, and the array size raised, before the
// tables can vouch for it.
constexpr std::array<T, 20> kAllTypes = {T::NONE,
                                         T::DRIBBLE,
                                         T::PASS,
                                         T::HI_PASS,
                                         T::LOW_PASS,
                                         T::PASS_CUT,
                                         T::PASS_CUT_CANCEL,
                                         T::PASS_CUT_STANDBY,
                                         T::SKILL,
                                         T::SHOOT,
                                         T::DIRECT_SHOOT,
                                         T::SLIDING,
                                         T::KEEPER_CATCH,
                                         T::KEEPER_PUNCHING,
                                         T::CANT_MOVE,
                                         T::DRIBBLE_MOVE,
                                         T::PASS_AND_GO,
                                         T::DEFENCE_WAIT,
                                         T::PASS_CORNER_KICK,
                                         T::TRAP};

// Collects the types a node says yes to. Taking the base reference sends each question through the
// node's own override, and a set makes the order of the list irrelevant when comparing.
std::set<T> Answered(const CmdNode& node) {
  std::set<T> types;
  for (T t : kAllTypes)
    if (node.IsCmdType(t)) types.insert(t);
  return types;
}

// One node with the exact set it must answer. The name is printed on failure, since the sets alone
// would not tell which kind broke.
struct KindCase {
  const char* name;
  std::shared_ptr<CmdNodeBase> node;
  std::set<T> types;
};

// The constructor flags matter as much as the class. For a pass, the first flag picks HI_PASS over
// LOW_PASS and the second adds PASS_AND_GO, so true, true gives PASS, HI_PASS and PASS_AND_GO. For
// a shot, true adds DIRECT_SHOOT to SHOOT. The cant-move variants keep CANT_MOVE and add the
// action they stand for, but a cant-move pass is neither high nor low. The plain node answers
// nothing, not even NONE.
TEST(CmdNodeKinds, EachKindAnswersItsTypes) {
  const std::vector<KindCase> cases = {
      {"plain", std::make_shared<CmdNodeBase>("x", "", 0), {}},
      {"dribble", std::make_shared<CmdNode_Dribble>("dribble_btl", "", 30), {T::DRIBBLE}},
      {"dribble move",
       std::make_shared<CmdNode_DribbleMove>("dribble_up", "", 15, CmdNode::UP),
       {T::DRIBBLE_MOVE}},
      {"low pass",
       std::make_shared<CmdNode_Pass>("pass_1", "", 40, nullptr, false, false, false),
       {T::PASS, T::LOW_PASS}},
      {"high pass-and-go",
       std::make_shared<CmdNode_Pass>("passandgo_1", "", 60, nullptr, true, true, false),
       {T::PASS, T::HI_PASS, T::PASS_AND_GO}},
      {"pass cut", std::make_shared<CmdNode_PassCut>("pass_cut", "", 50), {T::PASS_CUT}},
      {"pass cut cancel",
       std::make_shared<CmdNode_PassCutCancel>("x", "", 0),
       {T::PASS_CUT_CANCEL}},
      {"intercept",
       std::make_shared<CmdNode_PassCutStandby>("passcut", "", 50),
       {T::PASS_CUT_STANDBY}},
      {"shoot", std::make_shared<CmdNode_Shoot>("shoot", "", 60, false), {T::SHOOT}},
      {"direct shoot",
       std::make_shared<CmdNode_Shoot>("direct_shoot", "", 60, true),
       {T::SHOOT, T::DIRECT_SHOOT}},
      {"sliding", std::make_shared<CmdNode_Sliding>("sliding", "", 30), {T::SLIDING}},
      {"catch", std::make_shared<CmdNode_KeeperCatch>("keeper_catch", "", 70), {T::KEEPER_CATCH}},
      {"punch",
       std::make_shared<CmdNode_KeeperPunching>("keeper_punching", "", 50),
       {T::KEEPER_PUNCHING}},
      {"cant move", std::make_shared<CmdNode_CantMove>("cant_move", "", -1), {T::CANT_MOVE}},
      {"cant move pass",
       std::make_shared<CmdNode_CantMovePass>("cant_move_pass_3", "", -1),
       {T::CANT_MOVE, T::PASS}},
      {"cant move direct shoot",
       std::make_shared<CmdNode_CantMoveShoot>("cant_move_direct_shoot", "", -1, true),
       {T::CANT_MOVE, T::SHOOT, T::DIRECT_SHOOT}},
      {"trap", std::make_shared<CmdNode_Trap>("shoot_select_none", "", 15), {T::TRAP}},
      {"wait", std::make_shared<CmdNode_DefenceWait>("deffence_wait", "", 0), {T::DEFENCE_WAIT}},
  };
  for (const KindCase& c : cases) {
    EXPECT_EQ(Answered(*c.node), c.types) << c.name;
    EXPECT_FALSE(c.node->IsSkill()) << c.name;
    EXPECT_EQ(c.node->GetSkillName(), "") << c.name;
  }
}

struct SkillCase {
  K kind;
  std::set<T> types;
};

// A skill node takes its types from the skill's kind and always adds SKILL. A pass skill counts as
// both high and low, unlike a plain pass, which is one or the other. A pass cut skill also answers
// the standby type but not the cancel type, and a tackle has no type beyond SKILL.
TEST(CmdNodeKinds, SkillNodesAnswerByTheirSkillsKind) {
  const std::vector<SkillCase> cases = {
      {K::PASS, {T::SKILL, T::PASS, T::HI_PASS, T::LOW_PASS}},
      {K::PASS_AND_GO, {T::SKILL, T::PASS, T::HI_PASS, T::LOW_PASS, T::PASS_AND_GO}},
      {K::PASS_CUT, {T::SKILL, T::PASS_CUT, T::PASS_CUT_STANDBY}},
      {K::SHOOT, {T::SKILL, T::SHOOT}},
      {K::DIRECT_SHOOT, {T::SKILL, T::SHOOT, T::DIRECT_SHOOT}},
      {K::SLIDING, {T::SKILL, T::SLIDING}},
      {K::TACKLE, {T::SKILL}},
      {K::DRIBBLE, {T::SKILL, T::DRIBBLE}},
      {K::KEEPER_CATCH, {T::SKILL, T::KEEPER_CATCH}},
      {K::KEEPER_PUNCHING, {T::SKILL, T::KEEPER_PUNCHING}},
  };
  for (const SkillCase& c : cases) {
    // Declared before the nodes so that it outlives them: they are built on a reference to its
    // active data, and the address check below shows they keep that object and not a copy.
    auto skill = testing::ActiveSkill(12, c.kind, 1, 10, "Rocket");
    const SkillDataActive& active = *skill->ActiveData();
    CmdNode_Skill node("skill_12", "Rocket", 10, nullptr, active);
    // Built for every kind, not just the passing ones, to show that the skill's kind decides the
    // answers and not the node's class. With SHOOT it answers SKILL and SHOOT and no pass type.
    // Its corner kick flag is set, yet PASS_CORNER_KICK is not among the answers either.
    CmdNode_Skill_Pass pass("skill_pass_12_5", "Rocket", 10, nullptr, active, nullptr, true);
    EXPECT_EQ(Answered(node), c.types) << static_cast<int>(c.kind);
    EXPECT_EQ(Answered(pass), c.types) << static_cast<int>(c.kind);
    EXPECT_TRUE(node.IsSkill());
    EXPECT_EQ(node.GetSkillData(), &active);
    EXPECT_EQ(node.GetSkillName(), "Rocket");
    // The label joins the skill name, the kind's name and the class name with no separator.
    EXPECT_EQ(node.ToString(), "Rocket" + active.GetSkillTypeName() + "LeagueGame2.CmdNode_Skill");
    EXPECT_TRUE(pass.IsCornerKick());
  }
}

// Covers the values a panel reads from a node: the cost with its negative case, the match against
// several types, and the texts.
TEST(CmdNodeKinds, CostsTypeListsAndReceivers) {
  // A cost of -1 reads as 0, while a positive cost such as 25 comes back unchanged.
  EXPECT_EQ(CmdNode_CantMove("cant_move", "Do Nothing", -1).GetUseVal(), 0);
  EXPECT_EQ(CmdNode_Dribble("dribble_btl", "Dribble Thru", 25).GetUseVal(), 25);

  const CmdNode_Pass pass("pass_7", "Seven", 40, nullptr, false, true, false);
  // An empty list matches nothing, so the result is false.
  EXPECT_FALSE(pass.IsCmdTypeOR({}));
  // This pass is low and pass-and-go, so neither SHOOT nor HI_PASS fits. In the second list one
  // fitting type, PASS_AND_GO, is enough.
  const std::array<T, 2> none = {T::SHOOT, T::HI_PASS};
  const std::array<T, 2> one = {T::SHOOT, T::PASS_AND_GO};
  EXPECT_FALSE(pass.IsCmdTypeOR(none));
  EXPECT_TRUE(pass.IsCmdTypeOR(one));
  EXPECT_EQ(pass.GetText(), "Seven");
  EXPECT_EQ(pass.ToString(), "LeagueGame2.CmdNode_Pass");

  CmdNodeBase plain("a", "A", 5, "panel_b");
  EXPECT_EQ(plain.GetCallPanel(), "panel_b");
  // Setup overwrites an existing node in place: the id, the cost and the calling panel are all
  // replaced. The cost goes from 5 to -1, which GetUseVal reports as 0 while GetRawUseVal still
  // gives -1.
  plain.Setup("c", "C", -1, "prev_panel");
  EXPECT_EQ(plain.GetId(), "c");
  EXPECT_EQ(plain.GetUseVal(), 0);
  EXPECT_EQ(plain.GetRawUseVal(), -1);
  EXPECT_EQ(plain.GetCallPanel(), "prev_panel");
}

}  // namespace
}  // namespace LeagueGame2
