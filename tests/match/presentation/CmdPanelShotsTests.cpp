// A picture of each command panel kind, for a look at what the user is offered.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/presentation/panels/CmdUIPanel_CornerKick.h"
#include "match/presentation/panels/CmdUIPanel_Shot.h"
#include "tests/match/presentation/CmdPanelFixture.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2::testing {
namespace {

using K = SkillDataActive::SKILL_TYPE;

class CmdPanelShots : public CmdPanelTest {
 protected:
  void SetUp() override {
    CmdPanelTest::SetUp();
    keeper = &Player(false, {50, 340}, 1, true);
    holder = &Player(false, {500, 340}, 10);
    mate = &Player(false, {600, 340}, 2);
    Player(false, {650, 140}, 3);
    Player(false, {620, 360}, 4);
    enemy = &Player(true, {700, 300}, 101);
    Player(true, {720, 380}, 102);
    Player(true, {1000, 340}, 103, true);
    GiveBall(*holder);
    holder->SetSkillList({ActiveSkill(21, K::PASS_AND_GO, 1, 20, "Through Ball"),
                          ActiveSkill(22, K::PASS, 2, 30, "Long Feed")});
  }

  // Starts a panel, draws a frame and keeps the picture; the active panel's object must show.
  void Shoot(const std::string& name, const std::function<void()>& start) {
    mgr.BeginTurn();
    mgr.Reset();
    start();
    harness.Step();
    EXPECT_FALSE(mgr.IsPanelEmpty()) << name;
    EXPECT_NE(shot.Save("cmd_" + name), "") << name;
  }

  testsupport::Screenshot shot{harness.engine()};
  Chara* keeper = nullptr;
  Chara* holder = nullptr;
  Chara* mate = nullptr;
  Chara* enemy = nullptr;
};

TEST_F(CmdPanelShots, EachPanelKind) {
  Shoot("normal", [&] { mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {}); });
  Shoot("normal_tired", [&] {
    holder->SetStamina(10);
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
    holder->SetStamina(100);
  });
  Shoot("offence",
        [&] { mgr.StartCmdPanel(EventCmdPanel::PANEL::OFFENCE, *holder, nullptr, {enemy}); });
  Shoot("defence",
        [&] { mgr.StartCmdPanel(EventCmdPanel::PANEL::DEFENCE, *enemy, holder, {enemy}); });
  Shoot("pass_map", [&] {
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
    ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_pass"));
  });
  Shoot("skill", [&] {
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
    ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_sp"));
  });
  Shoot("shoot_select", [&] {
    mate->SetShootRangeBase(2000.0f);
    mgr.StartCmdPanel<CmdUIPanel_ShootSelect>(*mate);
  });
  Shoot("keeper", [&] { mgr.StartCmdPanel<CmdUIPanel_Keeper>(*keeper); });
  Shoot("corner_kick", [&] { mgr.StartCmdPanel<CmdUIPanel_CornerKick>(*holder); });
}

}  // namespace
}  // namespace LeagueGame2::testing
