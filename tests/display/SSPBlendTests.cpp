// A sprite animation's blend kinds reaching the screen: the sample animation's additive star
// brightens what lies below it, its normal body covers it.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/DisplayComponents.h"
#include "display/anim/SSPUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/display/AudioTestSupport.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

class SSPBlendTest : public AudioFixture {};

TEST_F(SSPBlendTest, TheAdditivePartAddsToTheScreenBelow) {
  RegisterDisplayComponents();
  testsupport::Screenshot screen(harness.engine());
  const engine::Color grey{0.4f, 0.4f, 0.4f, 1};
  harness.MakeCamera()->SetBackgroundColor(grey);
  engine::SceneObject* prototype = engine::Instantiate("Prefabs/Ssp/sample_pop");
  ASSERT_TRUE(prototype);
  prototype->SetActive(false);
  SSPUnit unit;
  unit.LoadFile_fromResourceObj(prototype, false, engine::CreateObject("view"));
  ASSERT_TRUE(unit._obj);
  unit._obj->SetLocalScale(engine::Vec3(4, 4, 1));  // 32 px cells drawn 128 px wide
  ASSERT_TRUE(unit.AnimationPlay("pop", 1, -1, 0.0f));
  // Frame 10: the star fully shown at 1.5 times its size, 40 animation px above the body.
  harness.Step(10);
  unit.AnimationPause(true);
  harness.Step();
  screen.Save("ssp_additive_star");

  const auto& texture = unit._ssspr->materials().at(0)->mainTexture;
  ASSERT_TRUE(texture);
  const engine::Color body_texel = texture->GetPixel(16, 16),
                      star_texel = texture->GetPixel(48, 16);
  ASSERT_LT(star_texel.b, grey.b - 0.1f) << "drawn normally, the star would darken the blue";
  const engine::Color added{std::min(1.0f, grey.r + star_texel.r),
                            std::min(1.0f, grey.g + star_texel.g),
                            std::min(1.0f, grey.b + star_texel.b), 1};
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(569, 320 + 160), added));
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(569, 320), body_texel)) << "the body covers";
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(569 + 200, 320), grey));
}

}  // namespace
