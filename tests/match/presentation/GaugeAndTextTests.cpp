// The masked bar, the parameter gauge's marks and the text panels' frames.

#include <gtest/gtest.h>

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/ClipMask.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/gauge/CharaGauge2.h"
#include "match/presentation/gauge/GaugeBehaviour.h"
#include "match/presentation/text/Panel.h"
#include "tests/match/presentation/CmdPanelFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2::testing {
namespace {

// Each case sets a value and a max, runs one frame, then checks the rate and what was really
// drawn, by sampling three pixels along the bar. The rate alone could be right while the mask
// still cut the sprite in the wrong place.
TEST(GaugeBehaviour, ShowsOnlyTheFilledPartOfTheBar) {
  testsupport::Harness harness;
  testsupport::Screenshot shot(harness.engine());
  harness.MakeCamera();
  engine::SceneObject* obj = engine::CreateObject("Gauge");
  auto* gauge = obj->AddComponent<Object3D::GaugeBehaviour>();
  // 2 x 0.2 units centred on the origin: x -1 to 1.
  gauge->SetBar(
      engine::Sprite::FromTexture(engine::Texture::Create(200, 20, engine::Color{1, 0, 0})));
  struct Case {
    int32_t val;
    int32_t max;
    float rate;
  };
  // The rate is val / max held to 0..1: 5 of 10 gives 0.5, 12 of 10 stays at 1, and a max of 0
  // gives an empty bar instead of a division by zero.
  const Case cases[] = {{10, 10, 1.0f}, {5, 10, 0.5f}, {0, 10, 0.0f}, {7, 0, 0.0f}, {12, 10, 1.0f}};
  for (const Case& c : cases) {
    // One gauge serves all the cases, so each value arrives while the max of the case before is
    // still set. In the last case 12 is set against a max of 0, and the rate must still come out
    // as 1 once the max is 10.
    gauge->SetVal(c.val);
    gauge->SetMax(c.max);
    harness.Step();
    EXPECT_FLOAT_EQ(gauge->GetFillRate(), c.rate) << c.val << "/" << c.max;
    // Layout px: 100 per unit, origin at the centre of 1138 x 640.
    const bool left_shown = shot.Pixel(569 - 90, 320).r > 0.5f;
    // The bar covers x 469 to 669. The left sample at 479 lies 5% of the way in, the middle one at
    // 559 lies 45% in and the right one at 659 lies 95% in. The middle sample is kept 10 px off
    // the centre because a half-full bar ends exactly there.
    const bool middle_shown = shot.Pixel(569 - 10, 320).r > 0.5f;
    const bool right_shown = shot.Pixel(569 + 90, 320).r > 0.5f;
    EXPECT_EQ(left_shown, c.rate > 0.05f) << c.val << "/" << c.max;
    EXPECT_EQ(middle_shown, c.rate >= 0.5f) << c.val << "/" << c.max;
    EXPECT_EQ(right_shown, c.rate > 0.95f) << c.val << "/" << c.max;
  }
}

class CharaGauge2Test : public CmdPanelTest {};

// The object tree is built by hand before Startup, with the names that the checks below look up.
// Marks are compared by activeSelf, so each check tells about that one object and not about its
// parents.
TEST_F(CharaGauge2Test, MarksSideAndPosition) {
  engine::SceneObject* root = engine::CreateObject("Gauge");
  engine::SceneObject* status = engine::CreateObject("Status", root);
  engine::SceneObject* mark = engine::CreateObject("status_0_use", status);
  engine::CreateObject("lv1", mark);
  engine::CreateObject("lv2", mark);
  engine::SceneObject* back = engine::CreateObject("back_color", root);
  for (const char* part : {"icon", "player", "enemy"}) engine::CreateObject(part, back);
  engine::SceneObject* unit =
      engine::CreateObject("Unit", engine::CreateObject("PlayerStatusUnit", root));
  engine::SceneObject* position = engine::CreateObject("position", unit);
  for (const char* part : {"posi_fw", "posi_mf", "posi_df", "posi_gk"})
    engine::CreateObject(part, position);

  // For this player the enemy backing and the goalkeeper's position mark must be the ones left on.
  // Start-up also hides the parameter mark, which was created active.
  Chara& enemy = Player(true, {500, 340}, 5, true);
  auto* gauge = root->AddComponent<CharaGauge2>();
  gauge->Startup(&enemy);
  EXPECT_TRUE(back->Find("enemy")->activeSelf());
  EXPECT_FALSE(back->Find("player")->activeSelf());
  EXPECT_TRUE(position->Find("posi_gk")->activeSelf());
  EXPECT_FALSE(position->Find("posi_fw")->activeSelf());
  EXPECT_FALSE(mark->activeSelf());

  // A level above 0 shows the mark itself and the child of that level, and turns the other level's
  // child off: level 2 leaves lv2 on and lv1 off.
  gauge->SetParamMarkLv(2, STATUS_INDEX::SHOOT);
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_TRUE(mark->Find("lv2")->activeSelf());
  EXPECT_FALSE(mark->Find("lv1")->activeSelf());
  // NONE picks no mark, so even level 0 changes nothing here and lv2 stays as it was. Only level 0
  // with the mark's own index, as in the next call, hides it.
  gauge->SetParamMarkLv(0, STATUS_INDEX::NONE);
  EXPECT_TRUE(mark->Find("lv2")->activeSelf());
  gauge->SetParamMarkLv(0, STATUS_INDEX::SHOOT);
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_TRUE(harness.errors().empty());
}

// The frame's scale is worked out from the text on every SetText while auto size is on. The text
// and rect children are made before the panel is added to their parent.
TEST(PanelMono, FrameFollowsTheText) {
  testsupport::Harness harness;
  engine::SceneObject* obj = engine::CreateObject("cmd_panel");
  engine::SceneObject* text = engine::CreateObject("text", obj);
  text->AddComponent<engine::TextLabel>();
  text->AddComponent<TextUnit>();
  engine::SceneObject* rect = engine::CreateObject("rect", obj);
  auto* panel = obj->AddComponent<PanelMono>();
  panel->SetFontSize(10, 40);
  struct Case {
    const char* text;
    float w;
    float h;
  };
  panel->SetAutoRectSize(true);
  // The width is that of the longest line: "ab\ncdef" gives 4 x 10 = 40 by 2 x 40 = 80. An empty
  // text still has one line's height, and a trailing line break opens a second line. The four
  // Japanese characters give 40, so characters are counted and not their UTF-8 bytes.
  for (const Case& c : {Case{"", 0, 40}, Case{"Shoot:60", 80, 40}, Case{"ab\ncdef", 40, 80},
                        Case{"ab\n", 20, 80}, Case{"シュート", 40, 40}}) {
    panel->SetText(c.text);
    EXPECT_FLOAT_EQ(rect->localScale().x, c.w) << c.text;
    EXPECT_FLOAT_EQ(rect->localScale().y, c.h) << c.text;
  }
  // After the last case the frame's scale is 40 by 40. The width reads back as 40 / 100 = 0.4, but
  // the height reads 0.5, so the two getters do not share one plain conversion.
  EXPECT_FLOAT_EQ(panel->GetRectHeight(), 0.5f);
  EXPECT_FLOAT_EQ(panel->GetRectWidth(), 0.4f);
  // With auto size off the frame keeps its last width. The new text has 18 characters and would
  // otherwise make it 180 wide.
  panel->SetAutoRectSize(false);
  panel->SetText("a much longer text");
  EXPECT_FLOAT_EQ(rect->localScale().x, 40);
}

}  // namespace
}  // namespace LeagueGame2::testing

namespace LeagueGame2::testing {
namespace {

class CharaGaugeTest : public CmdPanelTest {
 protected:
  // "stamina_motion_base/playerStamina/PlayerNameStamina" with its bar, and the two counters.
  engine::SceneObject* BattleGaugeObject() {
    engine::SceneObject* root = engine::CreateObject("left");
    engine::SceneObject* label = engine::CreateObject(
        "PlayerNameStamina",
        engine::CreateObject("playerStamina", engine::CreateObject("stamina_motion_base", root)));
    auto* bar = engine::CreateObject("Staminagauge", label)->AddComponent<engine::SpriteRenderer>();
    bar->SetSprite(
        engine::Sprite::FromTexture(engine::Texture::Create(100, 10, engine::Color::White())));
    engine::SceneObject* count = engine::CreateObject(
        "countBase",
        engine::CreateObject("damage", engine::CreateObject("damage_motion_base", root)));
    // Both counters get the same four digit places. Which of the two is shown depends on how many
    // digits the damage has, as DamageCounterByItsSize checks.
    for (const char* side : {"odd", "even"}) {
      engine::SceneObject* counter = engine::CreateObject(side, count);
      for (const char* place : {"1", "10", "100", "1000"}) engine::CreateObject(place, counter);
    }
    return root;
  }
};

// A gain is animated and a loss is not: the bar climbs towards the player's stamina frame by
// frame, but applied damage brings it down within a single frame.
TEST_F(CharaGaugeTest, StaminaRisesAPointAFrameAndDropsAtOnce) {
  engine::SceneObject* root = BattleGaugeObject();
  Chara& player = Player(false, {500, 340}, 3);
  player.SetStamina(50);
  auto* battle = root->AddComponent<BattleCharaGauge>();
  // Startup takes over the stamina as it stands, so the bar reads 50 at once without climbing from
  // 0. The stamina must therefore be set before this call.
  battle->Startup(player, true);
  CharaGauge* gauge = battle->GetGauge();
  ASSERT_NE(gauge, nullptr);
  EXPECT_FLOAT_EQ(gauge->GetBar()->Val(), 50);
  player.SetStamina(80);
  gauge->SetGaugeVal_fromChara(player);
  int frames = 0;
  // From 50 to 80 at one point a frame takes 30 frames. The limit of 100 ends the loop if the bar
  // never arrives, so the test fails on the count instead of hanging.
  while (gauge->GetBar()->Val() < 80 && frames < 100) {
    harness.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  // The stamina and the damage agree here, 80 - 60 = 20. One frame later the bar must already
  // stand at 20, where a fall of a point a frame would only have reached 79.
  player.SetStamina(20);
  battle->SetDamage(60);
  battle->SetApplyDamage();
  harness.Step();
  EXPECT_FLOAT_EQ(gauge->GetBar()->Val(), 20);
}

TEST_F(CharaGaugeTest, DamageCounterByItsSize) {
  engine::SceneObject* root = BattleGaugeObject();
  Chara& player = Player(false, {500, 340}, 3);
  auto* battle = root->AddComponent<BattleCharaGauge>();
  battle->Startup(player, false);
  engine::SceneObject* damage = root->Find("damage_motion_base");
  engine::SceneObject* odd = root->Find("damage_motion_base/damage/countBase/odd");
  engine::SceneObject* even = root->Find("damage_motion_base/damage/countBase/even");
  // A damage of 0 hides the whole counter, not just its digits.
  battle->SetDamage(0);
  battle->SetApplyDamage();
  EXPECT_FALSE(damage->activeSelf());
  // 999 has three digits and takes the odd counter, while 1000 has four and takes the even one.
  // The two values sit on either side of that change, and exactly one counter may be on at a time.
  battle->SetDamage(999);
  battle->SetApplyDamage();
  EXPECT_TRUE(damage->activeSelf());
  EXPECT_TRUE(odd->activeSelf());
  EXPECT_FALSE(even->activeSelf());
  battle->SetDamage(1000);
  battle->SetApplyDamage();
  EXPECT_FALSE(odd->activeSelf());
  EXPECT_TRUE(even->activeSelf());
  battle->Reset();
  EXPECT_FALSE(damage->activeSelf());
}

}  // namespace
}  // namespace LeagueGame2::testing
