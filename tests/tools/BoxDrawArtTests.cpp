// The town and gold boxes' production of the art set: the chest a player sees in each of its
// four animations, a tap reaction that shows over the waiting chest on every frame, the
// hand-over from the arrival to the loop, and the sounds and white-out of the opening.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/anim/SpriteAnimData.h"
#include "foundation/record/Json.h"
#include "tests/support/SampleWorldFile.h"
#include "tests/tools/DrawnProduction.h"
#include "tools/artset/cards/BoxDrawArt.h"

namespace {

using engine::EvaluatePart;
using engine::SpriteAnimClip;

class BoxDrawArt : public DrawnProduction {
 protected:
  void SetUp() override { Read(artset::BoxDrawBundle(), artset::kBoxAnimations); }
  const SpriteAnimClip& Clip(int n) { return clips.at(artset::kBoxAnimations[n]).animations[0]; }
  // The chest's centre on the screen and its scale and turn at a frame.
  struct Chest {
    float x, y, scale, degrees;
  };
  static Chest ChestAt(const SpriteAnimClip& clip, int frame) {
    const auto foot = EvaluatePart(clip, artset::kBoxBottom, static_cast<float>(frame));
    const auto chest = EvaluatePart(clip, artset::kBoxChest, static_cast<float>(frame));
    EXPECT_FLOAT_EQ(chest.scale.x, chest.scale.y);
    return {foot.position.x + chest.position.x * foot.scale.x,
            foot.position.y + chest.position.y * foot.scale.y, chest.scale.x, chest.rotation};
  }
};

TEST_F(BoxDrawArt, EveryAnimationDrawsTheChestsBodyAndLid) {
  for (int n = 0; n < 4; ++n)
    for (int part : {artset::kBoxBody, artset::kBoxLid}) {
      const auto pose = EvaluatePart(Clip(n), part, 0);
      EXPECT_GE(pose.cell, 0) << artset::kBoxAnimations[n] << " part " << part;
      EXPECT_FALSE(pose.hide) << artset::kBoxAnimations[n] << " part " << part;
      EXPECT_GT(pose.alpha, 0.9f) << artset::kBoxAnimations[n] << " part " << part;
    }
}

// The loop keeps playing under a tap: the reaction's chest must hide the waiting one entirely,
// or the player sees two chests; and it must be seen at all.
TEST_F(BoxDrawArt, TheTapReactionsChestCoversTheWaitingChestOnEveryFrame) {
  const SpriteAnimClip& loop = Clip(1);
  const SpriteAnimClip& touch = Clip(2);
  float waiting = 0;
  for (int f = 0; f < loop.frames; ++f) {
    const Chest c = ChestAt(loop, f);
    waiting = std::max(waiting, c.scale);
    EXPECT_FLOAT_EQ(c.degrees, 0) << "the waiting chest stands still, frame " << f;
  }
  const Chest rest = ChestAt(loop, 0);
  const float w = artset::kChestW / 2, h = artset::kChestH / 2;
  bool bigger = false;
  for (int f = 0; f < touch.frames; ++f) {
    const Chest c = ChestAt(touch, f);
    EXPECT_FLOAT_EQ(c.x, rest.x) << f;
    EXPECT_FLOAT_EQ(c.y, rest.y) << f;
    const float a = std::fabs(c.degrees) * 3.14159265f / 180.0f;
    // The waiting chest's corners, seen in the turned chest's frame, lie inside it.
    EXPECT_GE(c.scale * w, waiting * (w * std::cos(a) + h * std::sin(a))) << "frame " << f;
    EXPECT_GE(c.scale * h, waiting * (w * std::sin(a) + h * std::cos(a))) << "frame " << f;
    bigger = bigger || c.scale > waiting * 1.2f;
  }
  EXPECT_TRUE(bigger) << "the chest jumps on a tap";
  const auto flash = EvaluatePart(touch, artset::kBoxFlash, 0);
  EXPECT_GE(flash.cell, 0);
  EXPECT_GT(flash.alpha, 0.5f) << "it lights up as the tap lands";
}

// The arrival hands over to the loop without a jump of the chest, its ground or its glow.
TEST_F(BoxDrawArt, TheArrivalEndsWhereTheLoopBegins) {
  const SpriteAnimClip& start = Clip(0);
  const SpriteAnimClip& loop = Clip(1);
  ExpectHandOver(start, loop,
                 {artset::kBoxShadow, artset::kBoxGlow, artset::kBoxBottom, artset::kBoxChest,
                  artset::kBoxBody, artset::kBoxLid});
  EXPECT_GT(ChestAt(start, 0).y, 320) << "the chest drops in from above the screen";
}

// The sounds are ones the box answer names for loading, and the opening ends in white over the
// whole layout (1138 x 640).
TEST_F(BoxDrawArt, TheTapAndTheOpeningPlayTheAnswersSoundsAndTheOpeningWhitesOut) {
  const auto answer =
      Json::Parse(testsupport::SampleFile("answers/web/scout/exe_goxgatya.php.json"));
  ASSERT_TRUE(answer && answer->IsDict());
  const std::string loaded = answer->AsDict().Find("se_id_ary_str")->ToText();
  const auto sound_of = [](const SpriteAnimClip& clip) {
    for (const auto& u : clip.user_data)
      if (const auto* text = std::get_if<std::string>(&u.value.value)) return *text;
    return std::string();
  };
  for (int n : {2, 3}) {
    const std::string sound = sound_of(Clip(n));
    ASSERT_EQ(sound.rfind("SE:", 0), 0u) << artset::kBoxAnimations[n];
    EXPECT_NE(loaded.find("se_" + sound.substr(3)), std::string::npos) << sound;
  }
  EXPECT_EQ(Clip(2).user_data.front().frame, 0) << "the tap is heard as it lands";
  const SpriteAnimClip& open = Clip(3);
  const auto white = EvaluatePart(open, artset::kBoxWhite, static_cast<float>(open.frames - 1));
  ASSERT_GE(white.cell, 0);
  EXPECT_FALSE(white.hide);
  EXPECT_FLOAT_EQ(white.alpha, 1);
  const auto& cell = clips.at(artset::kBoxAnimations[3]).cells[static_cast<size_t>(white.cell)];
  EXPECT_GE(cell.rect.w * white.scale.x, 1138);
  EXPECT_GE(cell.rect.h * white.scale.y, 640);
  const auto lid = EvaluatePart(open, artset::kBoxLid, static_cast<float>(open.frames - 1));
  EXPECT_LT(lid.alpha, 0.01f) << "the lid has flown off";
}

}  // namespace
