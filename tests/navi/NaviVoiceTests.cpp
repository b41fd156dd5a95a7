// The navigator with a sound manager: a voiced reaction moves the lips until its voice ends,
// and an effect plays its sound.

#include <gtest/gtest.h>

#include <algorithm>

#include "display/motion/TransUnit2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "navi/CharaNaviComponents.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "tests/display/AudioTestSupport.h"
#include "tests/navi/NaviTestSupport.h"

namespace {

// Plays navigator voices and effect sounds against a recording sound backend, where a voice ends
// when the test calls FinishVoice. The fixture builds on AudioFixture instead of NaviTest, so it
// registers the components itself and later empties the registry and the asset bank. Tests start a
// reaction, wait for its voice to appear in the backend's plays, end it, and step until the
// navigator notices.
class NaviVoice : public AudioFixture {
 public:
  void SetUp() override {
    AudioFixture::SetUp();
    RegisterCharaNaviComponents();
    navi = engine::Instantiate("Prefabs/Navi/NaviChara")->GetComponent<NaviChara>();
    navitest::HoldPortrait(15, 0, 0);
    harness.Step();
  }
  // The navigator and its sheets go first, while the sound side they may still use exists.
  void TearDown() override {
    NaviChara::DisableChara();
    GameLib::GameAssetMgr::FreeInstance();
    AudioFixture::TearDown();
  }
  // Searches from the newest play backwards and skips other kinds of sound; -1 means that no voice
  // has started.
  int32_t LastVoice() const {
    for (auto it = backend->plays.rbegin(); it != backend->plays.rend(); ++it)
      if (it->kind == "voice") return it->id;
    return -1;
  }
  NaviChara* navi = nullptr;
};

TEST_F(NaviVoice, AVoicedReactionMovesTheLipsUntilTheVoiceEnds) {
  auto line = navitest::Line(6, 15, 7, "voiced", "1,1", "15/3");
  line->_action = static_cast<int32_t>(NaviChara::ACTION::HOP_3);
  navi->SetCommentReaction(*line);
  // Already true before any frame: the reaction does not wait for the voice to sound.
  EXPECT_TRUE(navi->_reaction);
  EXPECT_TRUE(navi->GetCharaBase()->GetMouthAnim());
  ASSERT_TRUE(harness.StepUntil([&] { return LastVoice() != -1; })) << "the voice starts";
  harness.Step(5);
  EXPECT_TRUE(navi->GetCharaBase()->GetMouthAnim()) << "the lips keep moving while it plays";
  backend->FinishVoice(LastVoice());
  ASSERT_TRUE(harness.StepUntil([&] { return !navi->_reaction; }));
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim());
  EXPECT_FALSE(navi->_mouse_anim);
  EXPECT_FALSE(navi->GetCharaBase()->GetTrans()->IsMoveOffset()) << "the motion stopped";
}

TEST_F(NaviVoice, TheReactionRoutineFlapsTheLipsForAVoiceStartedElsewhere) {
  navi->SetAction(static_cast<int32_t>(NaviChara::ACTION::HOP_3));
  // Closed by hand, so that any later movement of the lips comes from the routine.
  navi->GetCharaBase()->SetMouthAnim(false);
  // The voice has 30 frames to appear; it is started after 3.
  navi->StartRoutine(navi->ReactionCoroutine(15, 3, 30), "ReactionCoroutine");
  harness.Step(3);
  EXPECT_TRUE(navi->_reaction);
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim()) << "no voice yet: the lips stay still";
  ASSERT_TRUE(navi->PlayNaviVoice(15, 3, nullptr));
  ASSERT_TRUE(harness.StepUntil([&] { return navi->GetCharaBase()->GetMouthAnim(); }));
  harness.Step(5);
  EXPECT_TRUE(navi->_reaction) << "the reaction lasts while the voice plays";
  backend->FinishVoice(LastVoice());
  ASSERT_TRUE(harness.StepUntil([&] { return !navi->_reaction; }));
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim());
  EXPECT_FALSE(navi->GetCharaBase()->GetTrans()->IsMoveOffset()) << "the motion stopped";
}

TEST_F(NaviVoice, TheReactionRoutineEndsWhenNoVoiceComes) {
  // With 10 frames to wait, the reaction still stands after 5 and must be over within the 20 steps
  // that follow.
  navi->StartRoutine(navi->ReactionCoroutine(15, 3, 10), "ReactionCoroutine");
  harness.Step(5);
  EXPECT_TRUE(navi->_reaction) << "still waiting within its frames";
  ASSERT_TRUE(harness.StepUntil([&] { return !navi->_reaction; }, 20));
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim());
}

TEST_F(NaviVoice, AnEffectPlaysItsSoundWithIt) {
  navi->StopEffectAll(false);
  navi->SetEffect(NaviChara::EFFECT::EXP_UP, true);
  // The sound waits for the next frame, like the effect's picture.
  EXPECT_FALSE(AudioManager::IsPlaySe("se_0109"));
  harness.Step();
  EXPECT_TRUE(AudioManager::IsPlaySe("se_0109"));
}

}  // namespace
