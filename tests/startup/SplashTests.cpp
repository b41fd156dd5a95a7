// The splash sequence on the manual clock (1/30 s a frame): picture times, touches, the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "startup/splash/StandaloneSplash.h"
#include "tests/startup/StartupFixture.h"

namespace {

// Two distinguishable pictures are given to a splash component, and the tests count frames until
// the renderer on the same object shows each of them. Pictures are compared by pointer, so the
// sprites created here must be the very ones the splash displays. Fades are followed through
// IsFade and FadeAlpha, and the end through a callback that counts its calls. The touch key is
// tested apart from all this, without a scene.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), name);
  return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name);
}

class SplashTest : public startuptest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    engine::SceneObject* obj = engine::CreateObject("splash");
    renderer = obj->AddComponent<engine::SpriteRenderer>();
    splash = obj->AddComponent<StandaloneSplash>();
    splash->SetSplashSprites(first, second);
    splash->onSplashDisplayed = [this] { ++displayed; };
  }
  // Frames until the renderer shows `sprite`.
  int FramesUntilShown(const std::shared_ptr<engine::Sprite>& sprite) {
    // Returns 0 when the picture is already up and 1000 when it never comes, so a missing picture
    // breaks the callers' upper bounds.
    int frames = 0;
    while (renderer->sprite() != sprite && frames < 1000) {
      h.Step();
      ++frames;
    }
    return frames;
  }

  std::shared_ptr<engine::Sprite> first = Picture("first");
  std::shared_ptr<engine::Sprite> second = Picture("second");
  engine::SpriteRenderer* renderer = nullptr;
  StandaloneSplash* splash = nullptr;
  int displayed = 0;
};

TEST_F(SplashTest, WithoutTouchEachPictureStaysThreeSecondsThenFadesOut) {
  ASSERT_LE(FramesUntilShown(first), 2);
  // Three seconds of stay and about 0.2 s of fade-out (6 frames) before the second picture.
  const int first_frames = FramesUntilShown(second);
  // At 30 frames a second the stay is 90 frames and the fade 6, so 96 is the least; the upper
  // bound leaves four frames of slack.
  EXPECT_GE(first_frames, 90 + 6);
  EXPECT_LE(first_frames, 90 + 10);
  // The fade-in has to be seen starting first, or the wait for its end could succeed before it
  // began.
  EXPECT_TRUE(h.StepUntil([&] { return splash->IsFade(); }, 5));
  ASSERT_TRUE(h.StepUntil([&] { return !splash->IsFade(); }, 20));
  EXPECT_FLOAT_EQ(splash->FadeAlpha(), 1.0f) << "faded in";

  EXPECT_TRUE(h.StepUntil([&] { return displayed > 0; }, 120));
  EXPECT_FLOAT_EQ(splash->FadeAlpha(), 0.0f) << "faded out before the end";
  h.Step(30);
  EXPECT_EQ(displayed, 1) << "runs once";
}

TEST_F(SplashTest, TouchDuringTheFirstFadeInStartsItsFadeOutAtOnce) {
  ASSERT_LE(FramesUntilShown(first), 2);
  h.TapAtScreen({10, 10});
  const int frames = FramesUntilShown(second);
  // Compare the 96 frames or more that the untouched run needs for the same change.
  EXPECT_LT(frames, 20) << "no three-second stay after a touch";
  EXPECT_EQ(displayed, 0);
}

TEST(SplashKey, DownAndUpHoldForTheFrameTheTouchChanges) {
  StandaloneSplash::Key key;
  const struct {
    bool touching;
    bool down;
    bool up;
  } frames[] = {{false, false, false},
                {true, true, false},
                {true, false, false},
                {false, false, true},
                {false, false, false}};
  // The key compares each touch with the one before, so the rows form one sequence: the second
  // touching row is a hold and gives neither down nor up.
  for (const auto& f : frames) {
    key.Update(f.touching);
    EXPECT_EQ(key.Down(), f.down);
    EXPECT_EQ(key.Up(), f.up);
  }
}

}  // namespace
