// Animation sound and finish events: the effect index rounding, its group, the refusal while
// a scene ends, and the stored finish action, driven by the animation-state player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/anim/AnimationCallback.h"
#include "display/anim/ForgeAnimatorSe.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/display/AudioTestSupport.h"

namespace {

class AnimationSoundTest : public AudioFixture {
 public:
  void SetUp() override {
    AudioFixture::SetUp();
    obj = engine::CreateObject("effect");
    se = obj->AddComponent<ForgeAnimatorSe>();
    // Three effects make 0 to 2 the valid indices.
    se->SetSeAry({Se(1), Se(2), Se(3)});
  }
  engine::SceneObject* obj = nullptr;
  ForgeAnimatorSe* se = nullptr;
};

TEST_F(AnimationSoundTest, TheIndexRoundsHalvesUpAndOutOfRangePlaysNothing) {
  struct Case {
    float index;
    const char* plays;  // empty: nothing
  };
  // Halves go up, also below zero: 1.5 becomes 2 and plays the third effect, while -0.5 becomes 0
  // and plays the first. Rounding away from zero would give -1 there. -0.6 becomes -1 and 3.0 lies
  // past the last index, so both are silent.
  const Case cases[] = {{1.5f, "se_0103"}, {1.49f, "se_0102"}, {-0.5f, "se_0101"},
                        {-0.6f, ""},       {3.0f, ""},         {2.4f, "se_0103"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A sound left over from the case before would spoil the cases that expect silence.
    AudioManager::StopSe("");
    se->_SeIndex = c.index;
    // Sent by name, as an animation event does, so this spelling has to match the method's.
    obj->SendMessage("OnPlaySEFormAnimator");
    if (*c.plays) {
      EXPECT_TRUE(AudioManager::IsPlaySe(c.plays));
      // The group used when SetSeGroup was never called.
      EXPECT_EQ(manager->audioSources().back()->_group, "system");
    } else {
      EXPECT_FALSE(AudioManager::IsPlaySe(""));
    }
  }
}

TEST_F(AnimationSoundTest, AnAnimationSetsTheIndexAndCallsBothEvents) {
  auto* finish = obj->AddComponent<AnimationCallback>();
  int finished = 0;
  finish->SetCallbackAnimationFinish([&] { ++finished; });
  se->SetSeGroup("cutin");
  auto* animator = obj->AddComponent<engine::Animator>();
  // The curve moves _SeIndex from 0 at the start to 2 at one second, so the event at 0.5 s finds
  // 1.0 and plays the second effect.
  engine::AnimState state{
      "hit", 1.0f, false, 1.0f, {{"", "field:_SeIndex", {{0.0f, 0.0f}, {1.0f, 2.0f}}}}, {}};
  state.events.push_back({0.5f, "OnPlaySEFormAnimator", {}});
  state.events.push_back({1.0f, "onAnimationFinish", {}});
  ASSERT_TRUE(animator->AddState(state));
  ASSERT_TRUE(animator->Play("hit"));
  // Runs past the state's one second so that the event at its very end is reached too.
  harness.StepSeconds(1.2);
  EXPECT_TRUE(AudioManager::IsPlaySe(Se(2))) << "index 1.0 at the event's time";
  EXPECT_EQ(manager->audioSources().back()->_group, "cutin");
  EXPECT_EQ(finished, 1);

  ASSERT_TRUE(animator->Play("hit"));
  harness.StepSeconds(1.2);
  EXPECT_EQ(finished, 2) << "the action stays stored for a replay";
}

TEST_F(AnimationSoundTest, NothingPlaysWhileTheSceneEnds) {
  AudioManager::PlaySe(Se(3), std::nullopt, true);
  // From here on the scene is ending, and the index 0 set below, valid otherwise, must not start
  // its effect.
  AudioManager::EndSence(2.0f);
  se->_SeIndex = 0.0f;
  se->OnPlaySEFormAnimator();
  EXPECT_FALSE(AudioManager::IsPlaySe(Se(1)));
  obj->AddComponent<AnimationCallback>()->onAnimationFinish();  // no action: nothing
}

}  // namespace
