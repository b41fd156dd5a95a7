// What each command panel offers, and choices made by tapping its buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "match/presentation/panels/CmdUIPanel_CornerKick.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/presentation/panels/CmdUIPanel_Shot.h"
#include "match/presentation/panels/CmdUIPanel_Skill.h"
#include "tests/match/presentation/CmdPanelFixture.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2::testing {
namespace {

using Ids = std::vector<std::string>;
using K = SkillDataActive::SKILL_TYPE;

// The user's holder at (500, 340) with receivers 2 (100 away) and 3 (250 away), its keeper
// out of pass range and two opponents.
class PanelTest : public CmdPanelTest {
 protected:
  // The distances decide what the tests see: mate3 is 150 across and 200 up from the holder, which
  // makes 250, while the keeper is 450 away. The order of creation matters too, since the offered
  // passes are expected in that order.
  void SetUp() override {
    CmdPanelTest::SetUp();
    keeper = &Player(false, {50, 340}, 1, true);
    holder = &Player(false, {500, 340}, 10);
    mate2 = &Player(false, {600, 340}, 2);
    mate3 = &Player(false, {650, 140}, 3);
    enemy1 = &Player(true, {560, 300}, 101);
    enemy2 = &Player(true, {540, 380}, 102);
    GiveBall(*holder);
  }
  // Starts the ordinary panel with no opponent and no defenders. It does not begin a turn, so a
  // test that opens a second panel calls BeginTurn itself first.
  void StartNormal(Chara& chara) {
    mgr.Reset();
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, chara, nullptr, {});
  }
  // Gives a readable text when nothing was chosen, so a tap that had no effect shows up as a
  // failed comparison and not as a null access.
  std::string Result() const {
    return mgr.GetResultNode() != nullptr ? mgr.GetResultNode()->GetId() : "(none)";
  }

  Chara* keeper = nullptr;
  Chara* holder = nullptr;
  Chara* mate2 = nullptr;
  Chara* mate3 = nullptr;
  Chara* enemy1 = nullptr;
  Chara* enemy2 = nullptr;
};

// One stamina level with the node ids in their offered order and the buttons that must be visible.
// Any other button in the test's full list must be hidden.
struct NormalCase {
  int32_t stamina;
  Ids ids;
  std::vector<const char*> shown;
};

TEST_F(PanelTest, HolderCommandsFollowStamina) {
  // 100 pays for everything, 50 no longer pays for pass and go, and 10 pays for nothing, so the
  // free "cant_move" variants take over. The number at the end of a pass id is the receiver's
  // league man id, which gives one node for each receiver in range.
  const std::vector<NormalCase> cases = {
      {100,
       {"dribble_up", "dribble_center", "dribble_down", "pass_2", "pass_3", "passandgo_2",
        "passandgo_3"},
       {"ActionButton_dribble_up", "ActionButton_dribble_center", "ActionButton_dribble_down",
        "ActionButton_pass", "ActionButton_pass_and_go"}},
      {50,
       {"dribble_up", "dribble_center", "dribble_down", "pass_2", "pass_3"},
       {"ActionButton_dribble_up", "ActionButton_dribble_center", "ActionButton_dribble_down",
        "ActionButton_pass"}},
      {10,
       {"cant_move_pass_2", "cant_move_pass_3", "cant_move_dribble"},
       {"ActionButton_nothing_pass", "ActionButton_nothing_dribble"}},
  };
  // The complete set is checked in each case, so a button left visible from the case before fails
  // as well. The skill and shoot buttons are in no case's shown list and must stay hidden
  // throughout.
  const std::vector<const char*> all = {
      "ActionButton_dribble_up",   "ActionButton_dribble_center",
      "ActionButton_dribble_down", "ActionButton_sp",
      "ActionButton_shoot",        "ActionButton_nothing_shoot",
      "ActionButton_pass",         "ActionButton_nothing_pass",
      "ActionButton_pass_and_go",  "ActionButton_nothing_dribble"};
  for (const NormalCase& c : cases) {
    mgr.BeginTurn();
    holder->SetStamina(c.stamina);
    StartNormal(*holder);
    EXPECT_EQ(OfferedIds(), c.ids) << c.stamina;
    for (const char* button : all) {
      const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) {
                              return std::string(s) == button;
                            }) != c.shown.end();
      EXPECT_EQ(Shown(std::string("left/DrribleAction/") + button), expected)
          << c.stamina << " " << button;
    }
  }
}

TEST_F(PanelTest, NoReceiverOffersNoPassWhateverTheStamina) {
  // Both receivers move to 500 across and 260 up or down, about 564 from the holder and so out of
  // range.
  mate2->SetPos({1000, 600});
  mate3->SetPos({1000, 80});
  // The low stamina matters here: the free pass variant also needs a receiver and must not appear
  // just because the paid one is missing.
  for (int32_t stamina : {100, 10}) {
    mgr.BeginTurn();
    holder->SetStamina(stamina);
    StartNormal(*holder);
    EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_pass"));
    EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_nothing_pass"));
    EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_pass_and_go"));
    // Looking for "pass" anywhere in the id covers the plain, pass and go, and "cant_move" forms
    // at once.
    for (const std::string& id : OfferedIds()) EXPECT_EQ(id.find("pass"), std::string::npos) << id;
  }
}

TEST_F(PanelTest, KeeperHolderPassesOrDoesNothing) {
  GiveBall(*keeper);
  // From here the field player 10 is 200 away and mate2 300, so both can receive. Mate3 is about
  // 403 away and is left out.
  keeper->SetPos({300, 340});
  StartNormal(*keeper);
  EXPECT_EQ(OfferedIds(), (Ids{"pass_10", "pass_2"}));
  EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_dribble_up"));
  EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_pass_and_go"));
  EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_nothing_dribble"));

  // Alone with nothing to pay for, the keeper is offered nothing, as without a window: the
  // input event ends his turn without a command (and without a draw).
  mgr.BeginTurn();
  // Back at his first place the keeper is 450 from the nearest team mate, so no pass remains.
  keeper->SetPos({50, 340});
  StartNormal(*keeper);
  EXPECT_EQ(OfferedIds(), Ids{});
  EXPECT_FALSE(mgr.HasSelectNode());
  EXPECT_FALSE(Shown("left/DrribleAction/ActionButton_nothing_dribble"));
}

TEST_F(PanelTest, TapsChooseTheHoldersCommands) {
  StartNormal(*holder);
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_dribble_up"));
  EXPECT_EQ(Result(), "dribble_up");
  EXPECT_TRUE(mgr.IsPanelEmpty());

  // Pass: the map opens over the panel; the back button closes only the map.
  mgr.BeginTurn();
  StartNormal(*holder);
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_pass"));
  EXPECT_TRUE(Shown("FieldPlayers"));
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/FieldPlayers/btn_back"));
  EXPECT_FALSE(Shown("FieldPlayers"));
  EXPECT_TRUE(Shown("left/DrribleAction"));
  EXPECT_FALSE(mgr.IsEnd());

  // The same panel is used again after the map was closed, which shows that going back leaves its
  // buttons working. This time the map is opened for pass and go, so the chosen id carries that
  // prefix.
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_pass_and_go"));
  engine::SceneObject* work = ui.root->Find("FieldPlayers/MapBase/players/work");
  // One icon for each player on the field: four of the user's and two opponents.
  ASSERT_EQ(work->childCount(), 6);
  engine::SceneObject* icon3 = nullptr;
  // The icon is found through the player it stands for, so the test does not depend on the order
  // of the icons.
  for (engine::SceneObject* icon : work->children())
    if (icon->GetComponent<CmdUIPanel_Pass::MapCharaNode>()->GetTargetChara() == mate3)
      icon3 = icon;
  ASSERT_NE(icon3, nullptr);
  TapObject(icon3);
  EXPECT_EQ(Result(), "passandgo_3");
  EXPECT_FALSE(Shown("FieldPlayers"));
}

TEST_F(PanelTest, DoNothingPassPicksItsReceiverOnTheMap) {
  // At 10 no pass can be paid, so the panel shows the free pass button, and its map must lead to
  // the "cant_move" node of the tapped receiver.
  holder->SetStamina(10);
  StartNormal(*holder);
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_nothing_pass"));
  engine::SceneObject* work = ui.root->Find("FieldPlayers/MapBase/players/work");
  for (engine::SceneObject* icon : work->children())
    if (icon->GetComponent<CmdUIPanel_Pass::MapCharaNode>()->GetTargetChara() == mate2) {
      TapObject(icon);
    }
  EXPECT_EQ(Result(), "cant_move_pass_2");
}

TEST_F(PanelTest, MapMarksReceiversAndPassHeights) {
  StartNormal(*holder);
  // The height follows the distance: the receiver 100 away gets a low pass, the one 250 away a
  // high one.
  EXPECT_TRUE(mgr.GetSelectNode("pass_2")->IsCmdType(CMD_TYPE::LOW_PASS));
  EXPECT_TRUE(mgr.GetSelectNode("pass_3")->IsCmdType(CMD_TYPE::HI_PASS));
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_pass"));
  engine::SceneObject* work = ui.root->Find("FieldPlayers/MapBase/players/work");
  int marked = 0;
  for (engine::SceneObject* icon : work->children()) {
    Chara* chara = icon->GetComponent<CmdUIPanel_Pass::MapCharaNode>()->GetTargetChara();
    // The map shows everyone, but only players who can receive this pass carry the mark. The ball
    // sign belongs to the holder alone and the stamina gauge to the user's side.
    const bool receiver = chara == mate2 || chara == mate3;
    EXPECT_EQ(icon->Find("PassMark")->activeSelf(), receiver);
    EXPECT_EQ(icon->Find("_if_ball")->activeSelf(), chara == holder);
    EXPECT_EQ(icon->Find("StaminaGage")->activeSelf(), !chara->IsEnemy());
    marked += receiver ? 1 : 0;
  }
  // Without this count the loop would pass even if the map had no icons at all.
  EXPECT_EQ(marked, 2);
}

TEST(PassMapPushOut, PushesOthersApartAndNeverTheHolder) {
  // The first two points are 0.2 apart, closer than the 0.6 the icons need. Index 0 is the holder
  // and stays put, so the second point takes the whole push and ends at x = 0.6, while the third
  // is far enough away to stay.
  std::vector<engine::Vec2> points = {{0, 0}, {0.2f, 0}, {5, 5}};
  CmdUIPanel_Pass::PushOutIcons(points, 0);
  EXPECT_FLOAT_EQ(points[0].x, 0);
  EXPECT_NEAR(points[1].x, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(points[1].y, 0);
  EXPECT_FLOAT_EQ(points[2].x, 5);

  // Points in the same place give no direction to push along, so they are parted sideways, 0.6 in
  // x with y equal. The index -1 means that no point is held fixed.
  std::vector<engine::Vec2> same = {{1, 1}, {1, 1}};
  CmdUIPanel_Pass::PushOutIcons(same, -1);
  EXPECT_NEAR(same[1].x - same[0].x, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(same[1].y, same[0].y);
}

// A stamina level and the ids expected at it, in order. The attacker test uses it as well.
struct DefenceCase {
  int32_t stamina;
  Ids ids;
};

TEST_F(PanelTest, DefenderCommandsFollowStamina) {
  // The intercept drops out at 40 and the slide at 0. Waiting is free and therefore always there,
  // which is why the do-nothing button stays hidden in each case.
  const std::vector<DefenceCase> cases = {
      {100, {"sliding", "passcut", "deffence_wait"}},
      {40, {"sliding", "deffence_wait"}},
      {0, {"deffence_wait"}},
  };
  for (const DefenceCase& c : cases) {
    mgr.BeginTurn();
    enemy1->SetStamina(c.stamina);
    mgr.StartCmdPanel(EventCmdPanel::PANEL::DEFENCE, *enemy1, holder, {enemy1});
    EXPECT_EQ(OfferedIds(), c.ids) << c.stamina;
    EXPECT_FALSE(Shown("left/Deffense3/ActionButton_nothing_dribble"));
  }
}

TEST_F(PanelTest, LaterDefendersSeeTheEarlierChoices) {
  Chara& enemy3 = Player(true, {520, 340}, 103);
  // These nodes stand in for choices already made. The players receive their addresses, so both
  // must live until the panel has been checked.
  CmdNode_Sliding sliding("sliding", "Sliding", 30);
  CmdNode_PassCutStandby cut("passcut", "Intercept", 50);
  enemy1->SetCmdNode(&sliding);
  enemy2->SetCmdNode(&cut);
  // The place in the list decides the slot: the two earlier defenders fill slots 1 and 2 with
  // their chosen actions, and the one now choosing gets the player info of slot 3.
  mgr.StartCmdPanel(EventCmdPanel::PANEL::DEFENCE, enemy3, holder, {enemy1, enemy2, &enemy3});
  EXPECT_FALSE(Shown("left/Deffense3/UserPlayerInfo 1"));
  EXPECT_FALSE(Shown("left/Deffense3/UserPlayerInfo 2"));
  EXPECT_TRUE(Shown("left/Deffense3/UserPlayerInfo 3"));
  // The signs are named after what is being stopped: a slide shows as "dribble", an intercept as
  // "pass".
  EXPECT_TRUE(Shown("left/Deffense3/PlayerSelectedAction1/SelectedAction/dribble"));
  EXPECT_FALSE(Shown("left/Deffense3/PlayerSelectedAction1/SelectedAction/pass"));
  EXPECT_TRUE(Shown("left/Deffense3/PlayerSelectedAction2/SelectedAction/pass"));
  EXPECT_FALSE(Shown("left/Deffense3/PlayerSelectedAction3/SelectedAction/sp"));
  // On the defence panel the pass button means the intercept, so the tap must give "passcut".
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/Deffense3/ActionButton_pass"));
  EXPECT_EQ(Result(), "passcut");
}

TEST_F(PanelTest, AttackerCommandsFollowStamina) {
  // At 35 the duel can be paid but no pass can. At 10 a single "cant_move" is left, unlike the
  // ordinary panel, which offers one free pass for each receiver.
  const std::vector<DefenceCase> cases = {
      {100, {"dribble_btl", "pass_2", "pass_3", "passandgo_2", "passandgo_3"}},
      {35, {"dribble_btl"}},
      {10, {"cant_move"}},
  };
  for (const DefenceCase& c : cases) {
    mgr.BeginTurn();
    holder->SetStamina(c.stamina);
    mgr.StartCmdPanel(EventCmdPanel::PANEL::OFFENCE, *holder, nullptr, {enemy1, enemy2});
    EXPECT_EQ(OfferedIds(), c.ids) << c.stamina;
  }
  // The panel of the last case, stamina 10, is still open here. Two opponents were handed in, so
  // the second info box is filled and the third hidden.
  EXPECT_TRUE(Shown("left/Offence/ActionButton_nothing_dribble"));
  EXPECT_TRUE(Shown("left/Offence/EnemyInfo2"));
  EXPECT_FALSE(Shown("left/Offence/EnemyInfo3"));
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/Offence/ActionButton_nothing_dribble"));
  EXPECT_EQ(Result(), "cant_move");
  EXPECT_TRUE(Shown("left/Offence"));
}

TEST_F(PanelTest, UserPanelsMoveToTheRightHalfWhenAttackingLeft) {
  // The flag is changed before Startup runs again, and the same panel must then be found under the
  // right half.
  ui.atk_right = false;
  mgr.Startup(&ui);
  StartNormal(*holder);
  EXPECT_TRUE(Shown("right/DrribleAction"));
  EXPECT_FALSE(Shown("left/DrribleAction"));
}

TEST_F(PanelTest, SkillListShowsUsableSkillsAndChoosesByTap) {
  // Seven pass and go skills with ids 20 to 26, one more than the list has room for.
  std::vector<std::shared_ptr<SkillData>> skills;
  for (int i = 0; i < 7; ++i)
    skills.push_back(ActiveSkill(20 + i, K::PASS_AND_GO, 1, 10, "Skill " + std::to_string(i)));
  skills.push_back(ActiveSkill(40, K::SHOOT, 1, 10, "Far Shot"));  // out of shoot range
  holder->SetSkillList(skills);
  StartNormal(*holder);
  // Nodes are made for each usable skill and receiver, also for skill 26, which gets no button in
  // the list of six. The id joins the skill id and the receiver's id.
  EXPECT_NE(mgr.GetSelectNode("skill_passandgo_20_2"), nullptr);
  EXPECT_NE(mgr.GetSelectNode("skill_passandgo_26_3"), nullptr);
  EXPECT_EQ(mgr.GetSelectNode("skill_40"), nullptr);
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_sp"));
  EXPECT_FALSE(Shown("left/DrribleAction"));
  engine::SceneObject* work = ui.root->Find("SkillSelect/work");
  // Seven usable skills, six places: the first six are listed.
  ASSERT_EQ(work->childCount(), 6);
  EXPECT_EQ(work->GetChild(5)->name(), "SkillButton_5");

  // Back returns to the holder's panel; a pass skill opens its map for the receiver.
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/SkillSelect/btn_back"));
  EXPECT_TRUE(Shown("left/DrribleAction"));
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_sp"));
  // The button at index 1 is the second skill, id 21, so the final id ends in 21_2 once mate2 is
  // tapped on the map.
  ASSERT_TRUE(harness.TapOn(work->GetChild(1)->Path()));
  EXPECT_TRUE(Shown("FieldPlayers"));
  engine::SceneObject* icons = ui.root->Find("FieldPlayers/MapBase/players/work");
  for (engine::SceneObject* icon : icons->children())
    if (icon->GetComponent<CmdUIPanel_Pass::MapCharaNode>()->GetTargetChara() == mate2) {
      TapObject(icon);
    }
  EXPECT_EQ(Result(), "skill_passandgo_21_2");
}

TEST_F(PanelTest, ShootSelectOffersTrapAndDirectShot) {
  // A range this large brings the goal within reach from midfield, so that the direct shot can be
  // offered.
  holder->SetShootRangeBase(2000.0f);
  struct Case {
    int32_t stamina;
    Ids ids;
  };
  const std::vector<Case> cases = {
      {100, {"shoot_select_none", "direct_shoot"}},
      {10, {"cant_move_shoot_select_none", "cant_move_direct_shoot"}},
  };
  for (const Case& c : cases) {
    mgr.BeginTurn();
    holder->SetStamina(c.stamina);
    mgr.StartCmdPanel<CmdUIPanel_ShootSelect>(*holder);
    EXPECT_EQ(OfferedIds(), c.ids) << c.stamina;
  }
  // These checks read the nodes of the last case, stamina 10. The free variants keep the command
  // type and a text for the user even though their ids differ.
  EXPECT_EQ(mgr.GetSelectNode("cant_move_shoot_select_none")->GetText(), "Dribble");
  EXPECT_TRUE(mgr.GetSelectNode("cant_move_direct_shoot")->IsCmdType(CMD_TYPE::DIRECT_SHOOT));
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/PassedAction/ActionButton_nothing_shoot"));
  EXPECT_EQ(Result(), "cant_move_direct_shoot");
}

TEST_F(PanelTest, KeeperPanelOffersWhatTheKeeperCanPay) {
  struct Case {
    int32_t stamina;
    bool skill;
    Ids ids;
  };
  // The catch drops out at 60 and punching at 20. In the third case the skill alone is enough to
  // keep "cant_move" away, which appears only when nothing can be paid.
  const std::vector<Case> cases = {
      {100, false, {"keeper_catch", "keeper_punching"}},
      {60, false, {"keeper_punching"}},
      {20, true, {"skill_50"}},
      {5, false, {"cant_move"}},
  };
  for (const Case& c : cases) {
    mgr.BeginTurn();
    // The list is set again for each case, so the skill from the third does not carry over into
    // the fourth.
    keeper->SetSkillList(c.skill ? std::vector<std::shared_ptr<SkillData>>{ActiveSkill(
                                       50, K::KEEPER_CATCH, 1, 10, "Wall")}
                                 : std::vector<std::shared_ptr<SkillData>>{});
    keeper->SetStamina(c.stamina);
    mgr.StartCmdPanel<CmdUIPanel_Keeper>(*keeper);
    EXPECT_EQ(OfferedIds(), c.ids) << c.stamina;
  }
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/Keeper/ActionButton_nothing"));
  EXPECT_EQ(Result(), "cant_move");
  EXPECT_TRUE(Shown("left/Keeper"));
}

TEST_F(PanelTest, CornerPassesAreHighAndFree) {
  // With stamina 0 an ordinary pass could not be paid, so offering both receivers under plain pass
  // ids shows that the corner costs nothing.
  holder->SetStamina(0);
  CmdUIPanel_CornerKick* corner = mgr.StartCmdPanel<CmdUIPanel_CornerKick>(*holder);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(OfferedIds(), (Ids{"pass_2", "pass_3"}));
  for (const CmdNode* node : mgr.GetSelectNodeList()) {
    // Mate2 is only 100 away and would get a low pass in open play; from a corner the pass is high
    // whatever the distance.
    EXPECT_TRUE(node->IsCmdType(CMD_TYPE::HI_PASS));
    EXPECT_EQ(node->GetUseVal(), 0);
  }
  EXPECT_FALSE(Shown("left/CornerKick/ActionButton_nothing_pass"));
}

TEST_F(PanelTest, RestartPassOffersItsReceiversWithoutABackButton) {
  // Mate2 is 550 from the keeper, farther than the distance at which the keeper was offered no
  // pass in open play. Here the receivers come from the list passed in.
  mgr.StartSetPieceCmdPanel(EventCmdPanel::SET_PIECE_PANEL::PASS, *keeper, {mate2});
  EXPECT_EQ(OfferedIds(), (Ids{"pass_2"}));
  EXPECT_EQ(mgr.GetSelectNodeList().front()->GetUseVal(), 0);
  EXPECT_TRUE(Shown("FieldPlayers"));
  EXPECT_FALSE(Shown("FieldPlayers/btn_back"));
  // A new turn is begun before the second restart panel, which needs no receivers.
  mgr.BeginTurn();
  mgr.StartSetPieceCmdPanel(EventCmdPanel::SET_PIECE_PANEL::KEEPER, *keeper, {});
  EXPECT_TRUE(Shown("left/Keeper"));
}

}  // namespace
}  // namespace LeagueGame2::testing
