// The skill cut-in's panel: the user's side, labels and position mark, the cost balls (at most
// seven), the drain by the skill's cost, and a picture of the panel.

#include <gtest/gtest.h>

#include <string>

#include "data/skill/SkillDataActive.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/hud/SkillGauge.h"
#include "match/presentation/hud/SkillUI.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

// Puts a skill and its user into the cut-in panel and checks which parts are shown, how many cost
// balls exist and how the SP gauge drains. SetSkill fills the panel and the gauge,
// ApplyUseSkillVal starts the drain, and the harness steps carry it out frame by frame. The
// callback given to Startup counts the gauge's refreshes in the fixture, which the drain test
// compares with the number of balls lost.
class SkillUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.MakeCamera();
    RegisterMatchComponents();
    obj = engine::Instantiate("League/SkillUI");
    ASSERT_NE(obj, nullptr);
    ui = obj->GetComponent<SkillUI>();
    ASSERT_NE(ui, nullptr);
    ui->Startup([this] { ++refreshes; });
    skill._skill_name = "Meteor Drive";
    skill._cost = 3;
  }
  // Counts the children of the work object, so a ball left over from an earlier skill would be
  // counted too.
  int CostBalls() { return static_cast<int>(obj->Find("SkillPanel/BallList/work")->childCount()); }
  bool Shown(const std::string& path) { return obj->Find(path)->activeSelf(); }

  testsupport::Harness harness;
  engine::SceneObject* obj = nullptr;
  SkillUI* ui = nullptr;
  SkillDataActive skill;
  Chara home{false};
  Chara away{true};
  int refreshes = 0;
};

TEST_F(SkillUITest, ASkillShowsItsUserAndCostAndDrainsTheBalls) {
  ui->SetSkill(&home, &skill, 500);
  EXPECT_EQ(obj->Find("SkillPanel/player/text_skillName")->GetComponent<TextUnit>()->_text,
            "Meteor Drive");
  EXPECT_TRUE(Shown("SkillPanel/back/1P_back"));
  EXPECT_FALSE(Shown("SkillPanel/back/2P_back"));
  EXPECT_TRUE(Shown("SkillPanel/player/position/posi_fw")) << "a player without a slot is FW";
  EXPECT_FALSE(Shown("SkillPanel/player/position/posi_gk"));
  EXPECT_TRUE(ui->GetSkillGauge()->gameObject()->activeSelf());
  EXPECT_EQ(ui->GetSkillGauge()->GetNowVal(), 500);
  EXPECT_EQ(CostBalls(), 3);
  harness.Step(1);
  EXPECT_FLOAT_EQ(obj->Find("SkillPanel/BallList/work")->children()[2]->localPosition().x, -0.98f);

  // Drained by 300 SP at 40 a frame: 8 frames, the full-ball count changes three times.
  ui->ApplyUseSkillVal();
  // 300 / 40 is 7.5, so the eighth frame takes only the remaining 20. The frames after that show
  // that the value stays at 200. At 100 SP a ball, the full balls go from 5 to 2, hence three
  // refreshes.
  harness.Step(20);
  EXPECT_EQ(ui->GetSkillGauge()->GetNowVal(), 200);
  EXPECT_EQ(refreshes, 3);
  testsupport::Screenshot shot(harness.engine());
  // Halfway between two and three full balls, for the picture.
  ui->SetNowSkillVal(250, true);
  ui->GetSkillGauge()->UpdateGauge();
  harness.Step(1);
  EXPECT_NE(shot.Save("skill_ui"), "");
}

TEST_F(SkillUITest, TheOpponentsSkillHidesTheGaugeAndCostBallsStopAtSeven) {
  // Leaves the gauge visible and three balls in place, so that the next SetSkill has something to
  // hide and remove.
  ui->SetSkill(&home, &skill, 500);
  skill._cost = 9;
  ui->SetSkill(&away, &skill, 0);
  EXPECT_FALSE(ui->GetSkillGauge()->gameObject()->activeSelf());
  EXPECT_TRUE(Shown("SkillPanel/back/2P_back"));
  EXPECT_FALSE(Shown("SkillPanel/back/1P_back"));
  harness.Step(1);
  // Cost 9 is cut to seven; with the earlier three still there the count would be ten.
  EXPECT_EQ(CostBalls(), SkillUI::COST_BALL_MAX) << "the earlier balls are gone";
  skill._cost = 0;
  ui->SetSkill(&away, &skill, 0);
  // Read without a step in between, so the seven balls must leave the work object within SetSkill
  // itself.
  EXPECT_EQ(CostBalls(), 0);

  // Without a player or a skill nothing changes.
  ui->SetSkill(nullptr, &skill, 700);
  ui->SetSkill(&home, nullptr, 700);
  EXPECT_TRUE(Shown("SkillPanel/back/2P_back"));
  // The refused calls carried 700, so a value of 0 shows that they returned before touching the
  // gauge.
  EXPECT_EQ(ui->GetSkillGauge()->GetNowVal(), 0);
}

}  // namespace
}  // namespace LeagueGame2
