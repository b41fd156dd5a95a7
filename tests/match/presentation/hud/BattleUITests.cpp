// The cut-ins' battle display: both sides' gauges, a missing side hidden, damage by side index,
// the title and success rate, and a picture of the display.

#include <gtest/gtest.h>

#include <string>

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/BattleUI.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

// Builds the display from its template and gives both sides a player at 90 of 100. The display
// holds plain pointers to home and away, and the tests change those players directly, just as the
// match would.
class BattleUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.MakeCamera();
    RegisterMatchComponents();
    obj = engine::Instantiate("League/BattleUI");
    ASSERT_NE(obj, nullptr);
    ui = obj->GetComponent<BattleUI>();
    ASSERT_NE(ui, nullptr);
    // Called once before any test sets a side or a value on the display.
    ui->Startup();
    for (Chara* chara : {&home, &away}) {
      chara->SetStaminaMax(100);
      chara->SetStamina(90);
    }
  }
  // `side` is the name of the child object: "left" is the home side, index 0, and "right" the away
  // side.
  bool DamageShown(const char* side) {
    return obj->Find(std::string(side) + "/damage_motion_base")->activeSelf();
  }

  testsupport::Harness harness;
  engine::SceneObject* obj = nullptr;
  BattleUI* ui = nullptr;
  Chara home{false};
  Chara away{true};
};

TEST_F(BattleUITest, DamageGoesToTheSideByIndexAndShowsWhenApplied) {
  ui->Set1P(&home);
  ui->Set2P(&away);
  ui->Reset();
  EXPECT_FALSE(DamageShown("left"));
  // SetDamage only stores the amount for a side; SetApplyDamage makes it visible, which is why
  // nothing shows between the two.
  ui->SetDamage(0, 12);
  ui->SetDamage(5, 30);  // any index but 0 is the away side
  EXPECT_FALSE(DamageShown("left")) << "nothing shows before it is applied";
  // The display does not subtract the damage itself. The test lowers the stamina, 90 - 30 = 60,
  // and the gauge follows the player's value once a frame has passed.
  away.SetStamina(60);
  ui->SetApplyDamage(1);
  EXPECT_TRUE(DamageShown("right"));
  EXPECT_FALSE(DamageShown("left"));
  harness.Step(1);
  EXPECT_FLOAT_EQ(ui->GetGauge(1)->GetGauge()->GetBar()->Val(), 60);
  ui->Reset();
  EXPECT_FALSE(DamageShown("right"));

  // A null player hides his whole side and leaves the other one alone.
  ui->Set2P(nullptr);
  EXPECT_FALSE(obj->Find("right")->activeSelf());
  EXPECT_TRUE(obj->Find("left")->activeSelf());
}

TEST_F(BattleUITest, TitleAndSuccessRate) {
  testsupport::Screenshot shot(harness.engine());
  ui->Set1P(&home);
  ui->Set2P(&away);
  ui->SetInfo("Dribble Battle");
  ui->SetSuccessPer(73);
  EXPECT_EQ(obj->Find("successRatio/text_skillName")->GetComponent<TextUnit>()->_text,
            "Dribble Battle");
  EXPECT_EQ(obj->Find("successRatio")->GetComponent<NumericObj>()->val(), "73");
  // A duel without a rate shows no digits and no "%", only its title.
  ui->ClearSuccessPer();
  // The digits hang under one parent for each decimal place, so all three are searched; a leftover
  // digit in any of them would fail.
  for (const char* place : {"1", "10", "100"}) {
    for (engine::SceneObject* digit : obj->Find(std::string("successRatio/") + place)->children())
      EXPECT_FALSE(digit->activeSelf()) << place << "/" << digit->name();
  }
  EXPECT_FALSE(obj->Find("successRatio/percent")->activeSelf());
  EXPECT_TRUE(obj->Find("successRatio/text_skillName")->activeSelf());
  // Setting a rate again must bring the percent sign back, so clearing it is not final.
  ui->SetSuccessPer(73);
  EXPECT_TRUE(obj->Find("successRatio/percent")->activeSelf());
  ui->SetDamage(0, 25);
  // 90 - 25 = 65, set by hand so that the gauge in the picture agrees with the damage number
  // shown.
  home.SetStamina(65);
  ui->SetApplyDamage(0);
  harness.Step(2);
  EXPECT_NE(shot.Save("battle_ui"), "");
}

}  // namespace
}  // namespace LeagueGame2
