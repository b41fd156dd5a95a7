// The SP gauge's balls and their steps.

#include <gtest/gtest.h>

#include <vector>

#include "display/sprite/BarSpriteRenderer.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/hud/SkillGauge.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

class SkillGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::CreateObject("BallList");
    engine::SceneObject* templ = engine::CreateObject("skillBall", root);
    // Each ball has a bar for a partial fill and a second sprite for the full state. The template
    // is hidden once built, and the gauge makes its balls from it.
    for (const char* part : {"gage", "gage_MAX"}) {
      auto* sprite = engine::CreateObject(part, templ)->AddComponent<engine::SpriteRenderer>();
      sprite->SetSprite(
          engine::Sprite::FromTexture(engine::Texture::Create(30, 30, engine::Color::White())));
    }
    templ->SetActive(false);
    gauge = root->AddComponent<SkillGauge>();
    // Called when the number of full balls changes. Storing the value at that moment shows both
    // how often and when it happened.
    gauge->Startup([this] { full_changes.push_back(gauge->GetNowVal()); });
  }

  testsupport::Harness harness;
  engine::SceneObject* root = nullptr;
  SkillGauge* gauge = nullptr;
  std::vector<int32_t> full_changes;
};

TEST_F(SkillGaugeTest, BallsShowTheValueInHundreds) {
  // The forced value applies at once and UpdateGauge redraws, so no frame has to pass. 250 fills
  // two balls, puts 50 in the third and leaves the other four at 0.
  gauge->SetVal_force(250);
  gauge->UpdateGauge();
  const float bars[] = {100, 100, 50, 0, 0, 0, 0};
  for (int i = 0; i < SkillGauge::BALL_NUM; ++i) {
    EXPECT_FLOAT_EQ(gauge->GetBar(i)->Val(), bars[i]) << i;
    EXPECT_EQ(gauge->GetMaxBall(i)->activeSelf(), i < 2) << i;
    // The copies themselves stay shown, so the balls can be seen.
    EXPECT_TRUE(gauge->GetBar(i)->gameObject()->parent()->activeInHierarchy()) << i;
  }
  EXPECT_TRUE(gauge->GetBar(2)->gameObject()->activeSelf());
  gauge->SetVal_force(700);
  gauge->UpdateGauge();
  for (int i = 0; i < SkillGauge::BALL_NUM; ++i) EXPECT_TRUE(gauge->GetMaxBall(i)->activeSelf());
}

// SetVal only sets the goal, and the shown value walks towards it with each frame.
TEST_F(SkillGaugeTest, ValueMovesAStepAFrame) {
  gauge->SetVal(250);
  int frames = 0;
  while (gauge->GetNowVal() != 250 && frames < 100) {
    harness.Step();
    ++frames;
  }
  // 250 points in 25 frames is 10 a frame. The call comes at 100 and at 200, when a ball fills,
  // and not at the final 250.
  EXPECT_EQ(frames, 25);
  EXPECT_EQ(full_changes, (std::vector<int32_t>{100, 200}));

  full_changes.clear();
  // Forcing 300 fills a third ball without a call, since the list checked below starts with 260.
  gauge->SetVal_force(300);
  // The rate of 0.4 makes the step 40 points a frame, so 300 reaches 100 in five frames and the
  // sixth changes nothing.
  gauge->SetSpeedRate(0.4f);
  gauge->SetVal(100);
  std::vector<int32_t> shown;
  for (int i = 0; i < 6; ++i) {
    harness.Step();
    shown.push_back(gauge->GetNowVal());
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{260, 220, 180, 140, 100, 100}));
  // Falling values call too: 260 leaves two full balls out of three and 180 leaves one. At 100 one
  // ball is still full, so the end of the fall makes no call.
  EXPECT_EQ(full_changes, (std::vector<int32_t>{260, 180}));
}

}  // namespace
}  // namespace LeagueGame2
