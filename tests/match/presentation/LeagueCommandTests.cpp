// The oldest command list: its buttons, presses, the input routine and the drawn choice.

#include <gtest/gtest.h>

#include "display/text/TextUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/commands/LeagueCommand.h"
#include "tests/match/presentation/CmdPanelFixture.h"

namespace LeagueGame2::testing {
namespace {

class LeagueCommandTest : public CmdPanelTest {
 protected:
  void SetUp() override {
    CmdPanelTest::SetUp();
    root = engine::CreateObject("CommandList");
    // The template button is itself a child of the root, so the root has one child even when the
    // list is empty.
    list.Startup(&ui, root, LeagueCommand::BuildPlaceholderTemplate(root));
    // The list is a plain object and no component, so its input routine needs some component in
    // the scene to run on.
    runner = engine::CreateObject("runner")->AddComponent<engine::Component>();
  }
  std::string Label(const LeagueCommand::DATA& data) {
    return data.obj->Find("text")->GetComponent<TextUnit>()->_text;
  }

  engine::SceneObject* root = nullptr;
  engine::Component* runner = nullptr;
  LeagueCommand list;
};

// A button's label carries its cost, and a command that costs too much is still listed. Only its
// tap is ignored.
TEST_F(LeagueCommandTest, ButtonsAreLabelledAndTheUnpayableOneIgnoresItsTap) {
  Chara& player = Player(false, {500, 340}, 1);
  // 30 lies between the two costs below: the dribble at 20 can be paid, the shot at 40 cannot.
  player.SetStamina(30);
  ASSERT_TRUE(list.AddCmd_UseStamina(player, "Dribble", 3, 20, {7}));
  ASSERT_TRUE(list.AddCmd_UseStamina(player, "Shoot", 5, 40));
  ASSERT_EQ(list.GetList().size(), 2u);
  EXPECT_EQ(Label(list.GetList()[0]), "Dribble:-20");
  EXPECT_EQ(Label(list.GetList()[1]), "Shoot:-40");
  EXPECT_FALSE(list.GetList()[0].obj->activeSelf()) << "hidden until the input shows them";
  EXPECT_TRUE(list.IsCmd(5));
  EXPECT_FALSE(list.IsCmd(4));

  // Both buttons stay hidden until the routine has had its first frame, so the step must come
  // before the taps.
  runner->StartRoutine(list.ExeInput_Coroutine());
  harness.Step();
  const engine::SceneObject* second = list.GetList()[1].obj.get();
  EXPECT_TRUE(second->activeSelf());
  // Buttons are stacked from FIRST_Y, and the second one stands a single STEP_Y further on.
  EXPECT_NEAR(second->localPosition().x, LeagueCommand::FIRST_X, 1e-5f);
  EXPECT_NEAR(second->localPosition().y, LeagueCommand::FIRST_Y + LeagueCommand::STEP_Y, 1e-5f);
  TapObject(second);
  harness.Step();
  EXPECT_EQ(list.GetCmdId(), -1) << "40 is more than the player has";
  TapObject(list.GetList()[0].obj.get());
  // The routine may take a few frames to end after the tap. The limit of 10 keeps a routine that
  // never ends from hanging the test.
  for (int i = 0; i < 10 && !list.GetList().empty(); ++i) harness.Step();
  EXPECT_TRUE(list.GetList().empty()) << "the routine empties the list on the choice";
  EXPECT_EQ(list.GetCmdId(), 3);
  EXPECT_EQ(list.GetResultData()->param_ary, std::vector<int32_t>{7});
  // The list is emptied first, and one more frame is given for the button objects to leave the
  // root.
  harness.Step();
  EXPECT_EQ(root->childCount(), 1) << "only the template is left";
}

TEST_F(LeagueCommandTest, ChoicesByIdAndByDraw) {
  Chara& player = Player(false, {500, 340}, 1);
  const int32_t seed = league.rand.GetRandSeed();
  list.SetSelectCmd_Randam();
  EXPECT_EQ(list.GetCmdId(), -1);
  EXPECT_EQ(league.rand.GetRandSeed(), seed) << "an empty list draws nothing";
  // Ids may repeat: id 1 is taken by the first and the third button.
  for (const int32_t id : {1, 2, 1}) list.AddCmd_UseStamina(player, "C", id, 0, {id});
  list.SetSelectCmd(1);
  EXPECT_EQ(list.GetResultData()->obj.get(), list.GetList()[2].obj.get()) << "the last one";
  list.SetSelectCmd(9);
  EXPECT_EQ(list.GetCmdId(), 1) << "an unknown id changes nothing";
  // The seed from the start of the test is still right here, because adding commands and choosing
  // by id make no draw.
  KstRandom expected(seed);
  const int32_t index = expected.GetRandVal(0, 3);
  list.SetSelectCmd_Randam();
  EXPECT_EQ(list.GetResultData()->obj.get(), list.GetList()[static_cast<size_t>(index)].obj.get());
  EXPECT_EQ(league.rand.GetRandSeed(), expected.GetRandSeed());
  list.Clear();
  EXPECT_TRUE(list.GetList().empty());
  // Index 1 is the button with id 2; indexes 0 and 2 both carry id 1.
  EXPECT_EQ(list.GetCmdId(), index == 1 ? 2 : 1) << "the choice outlives the buttons";
}

// Before Startup there is no root to put a button under, so adding reports false and leaves the
// list empty.
TEST_F(LeagueCommandTest, WithoutARootNothingIsAdded) {
  LeagueCommand unbound;
  Chara& player = Player(false, {500, 340}, 1);
  EXPECT_FALSE(unbound.AddCmd_UseStamina(player, "C", 1, 0));
  EXPECT_TRUE(unbound.GetList().empty());
}

}  // namespace
}  // namespace LeagueGame2::testing
