// The Lune fountain's production of the art set: the night and the fountain in both stages, the
// wish that falls into the basin and the water that rises after it, the hand-over from the
// first stage to the second, and the sound and white-out the scene relies on.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/SpriteAnimData.h"
#include "tests/tools/DrawnProduction.h"
#include "tools/artset/cards/FountainDrawArt.h"

namespace {

using engine::EvaluatePart;
using engine::SpriteAnimClip;
using engine::SpriteAnimData;

class FountainDrawArt : public DrawnProduction {
 protected:
  void SetUp() override { Read(artset::FountainDrawBundle(), artset::kFountainAnimations); }
  const SpriteAnimData& Data(int n) { return clips.at(artset::kFountainAnimations[n]); }
  const SpriteAnimClip& Clip(int n) { return Data(n).animations[0]; }
  static bool Shown(const engine::SpriteAnimPose& pose) {
    return pose.cell >= 0 && !pose.hide && pose.alpha > 0.01f;
  }
};

// Both stages stand the fountain in the night from their first frame to their last.
TEST_F(FountainDrawArt, BothStagesDrawTheFountainInTheNight) {
  for (int n = 0; n < 2; ++n)
    for (int part : {artset::kFountainSky, artset::kFountainPillar, artset::kFountainBowl,
                     artset::kFountainBasin})
      for (float frame : {0.0f, static_cast<float>(Clip(n).frames - 1)}) {
        const auto pose = EvaluatePart(Clip(n), part, frame);
        EXPECT_TRUE(Shown(pose)) << artset::kFountainAnimations[n] << " part " << part << " frame "
                                 << frame;
      }
  // The sky covers the layout (1138 x 640).
  const auto sky = EvaluatePart(Clip(0), artset::kFountainSky, 0);
  const auto& cell = Data(0).cells[static_cast<size_t>(sky.cell)];
  EXPECT_GE(cell.rect.w * sky.scale.x, 1138);
  EXPECT_GE(cell.rect.h * sky.scale.y, 640);
}

// The first stage: a wish falls from above the screen into the basin's water, its sound plays as
// it lands and ripples spread there; only then does the jet rise, and it stands taller at the end.
TEST_F(FountainDrawArt, TheWishFallsIntoTheBasinAndTheWaterRisesAfterIt) {
  const SpriteAnimClip& wish = Clip(0);
  int first = -1, last = -1;
  for (int f = 0; f < wish.frames; ++f)
    if (Shown(EvaluatePart(wish, artset::kFountainWish, static_cast<float>(f)))) {
      if (first < 0) first = f;
      last = f;
    }
  ASSERT_GE(first, 0) << "the wish is seen";
  EXPECT_GT(EvaluatePart(wish, artset::kFountainWish, static_cast<float>(first)).position.y, 320)
      << "it comes from above the screen";
  EXPECT_NEAR(EvaluatePart(wish, artset::kFountainWish, static_cast<float>(last)).position.y,
              artset::kBasinWaterY, 10);
  ASSERT_EQ(wish.user_data.size(), 1u);
  EXPECT_EQ(wish.user_data[0].frame, last) << "heard as it lands";
  EXPECT_EQ(std::get<std::string>(wish.user_data[0].value.value), artset::kFountainSound);
  const auto ripple = EvaluatePart(wish, artset::kFountainRipple, static_cast<float>(last + 2));
  EXPECT_TRUE(Shown(ripple));
  EXPECT_NEAR(ripple.position.y, artset::kBasinWaterY, 1);
  for (int f = 0; f <= last; ++f)
    EXPECT_FALSE(Shown(EvaluatePart(wish, artset::kFountainJet, static_cast<float>(f)))) << f;
  float tall = 0;
  for (int f = last + 1; f < wish.frames; ++f) {
    const auto jet = EvaluatePart(wish, artset::kFountainJet, static_cast<float>(f));
    if (!Shown(jet)) continue;
    EXPECT_GE(jet.scale.y, tall) << "the jet only rises, frame " << f;
    tall = jet.scale.y;
    // It stands on its foot in the upper bowl while it grows.
    EXPECT_NEAR(jet.position.y - artset::kJetH / 2 * jet.scale.y, artset::kJetFootY, 0.5f) << f;
  }
  EXPECT_GT(tall, 0.5f) << "the water has risen by the end";
}

// The second stage begins as the first ends: no jump of the moon, the jet or the light.
TEST_F(FountainDrawArt, TheLightBeginsWhereTheWishEnds) {
  const SpriteAnimClip& wish = Clip(0);
  const SpriteAnimClip& light = Clip(1);
  ExpectHandOver(wish, light,
                 {artset::kFountainMoon, artset::kFountainHalo, artset::kFountainGlow,
                  artset::kFountainJet, artset::kFountainBasin});
}

// The second stage surges the jet past the top of the screen, plays the sound and ends in white
// over the whole layout.
TEST_F(FountainDrawArt, TheSurgeReachesTheSkyAndWhitesOut) {
  const SpriteAnimClip& light = Clip(1);
  const auto jet = EvaluatePart(light, artset::kFountainJet, static_cast<float>(light.frames / 2));
  EXPECT_GT(jet.position.y + artset::kJetH / 2 * jet.scale.y, 320);
  ASSERT_EQ(light.user_data.size(), 1u);
  EXPECT_EQ(std::get<std::string>(light.user_data[0].value.value), artset::kFountainSound);
  const auto white =
      EvaluatePart(light, artset::kFountainWhite, static_cast<float>(light.frames - 1));
  ASSERT_TRUE(Shown(white));
  EXPECT_FLOAT_EQ(white.alpha, 1);
  const auto& cell = Data(1).cells[static_cast<size_t>(white.cell)];
  EXPECT_GE(cell.rect.w * white.scale.x, 1138);
  EXPECT_GE(cell.rect.h * white.scale.y, 640);
}

}  // namespace
