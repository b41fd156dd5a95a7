// Common's animation helpers over the engine's animation-state player.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "tests/support/Harness.h"

namespace {

TEST(CommonAnim, PlaysSwitchesOnAndKeepsARunningStateWithoutReplay) {
  testsupport::Harness harness;
  engine::SceneObject* root = engine::CreateObject("root");
  engine::SceneObject* button = engine::CreateObject("button", root);
  auto* animator = button->AddComponent<engine::Animator>();
  // Asserted rather than expected, since the later steps mean nothing without this state.
  ASSERT_TRUE(animator->AddState({"blink", 1.0f, true, 1.0f, {}, {}}));

  // Switched off first, so that the check after the play call proves that playing enabled it.
  Common::EnableAnim(button, false);
  EXPECT_FALSE(animator->enabled());
  Common::PlayAnim_fromObjPath(root, "button", "blink", true, 2.0f);
  EXPECT_TRUE(animator->enabled()) << "playing switches the player on";
  EXPECT_TRUE(animator->IsInState("blink"));
  animator->Advance(0.5f);

  // The state is already halfway through; a call without replay must leave that position alone,
  // while the replay below rewinds it to zero.
  Common::PlayAnim(button, "blink", false);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f) << "without replay it goes on";
  Common::PlayAnim(button, "blink", true);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f) << "a replay starts again";

  Common::PlayAnim_fromObjPath(root, "missing", "blink", true);  // nothing, no log
  // Empties the recorded errors so that the count below belongs to the next call alone.
  harness.ClearErrors();
  // Only the child carries an Animator, so playing on the root finds none and logs a single error.
  Common::PlayAnim(root, "blink", true);
  EXPECT_EQ(harness.errors().size(), 1u) << "no animator on the object";
}

}  // namespace
