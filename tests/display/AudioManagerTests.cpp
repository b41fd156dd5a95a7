// The audio manager's effects, voices, volumes and end of scene over the recording output.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/sound/AudioManager.h"
#include "tests/display/AudioTestSupport.h"

namespace {

using Fixture = AudioFixture;

// One row of the limits table. The act runs on a freshly reset manager with twelve effects loaded,
// then one frame passes before the four counts are compared. Record counts come from the manager's
// own list and playing counts from the recording output, so a record left behind by a sound that
// no longer plays shows up as a mismatch.
struct LimitCase {
  const char* what;
  std::function<void(Fixture&)> act;
  int se_records;
  int voice_records;
  size_t playing_effects;
  size_t playing_voices;
};

using AudioLimits = AudioFixture;

// Rows share one fixture, so each must leave the backend's switches as it found them; the loop
// resets the manager but not the backend.
TEST_F(AudioLimits, PlayStopAndLimitsOfEffectsAndVoices) {
  const std::vector<LimitCase> cases = {
      {"an effect that is not loaded does nothing",
       [](Fixture&) { AudioManager::PlaySe("se_9999"); }, 0, 0, 0, 0},
      {"the same effect twice keeps one record",
       [](Fixture&) {
         AudioManager::PlaySe(Se(1));
         AudioManager::PlaySe(Se(1));
       },
       1, 0, 1, 0},
      {"ten effects fill the list, the eleventh is refused",
       [](Fixture&) {
         for (int i = 1; i <= 11; ++i) AudioManager::PlaySe(Se(i));
       },
       10, 0, 10, 0},
      {"a finished effect is swept by the next stop and frees a record",
       [](Fixture& f) {
         // Ten records fill the list, the finishes mark the first and fifth as done, and the stop
         // by an unknown name sweeps those two. The new play then fits: 10 - 2 + 1 = 9.
         for (int i = 1; i <= 10; ++i) AudioManager::PlaySe(Se(i));
         // The resource id links a manager record to its sound in the output, so finishing by id
         // ends exactly that play.
         f.backend->FinishSE(f.manager->audioSources()[0]->_resourceId);
         f.backend->FinishSE(f.manager->audioSources()[4]->_resourceId);
         AudioManager::StopSe("se_none");
         AudioManager::PlaySe(Se(11));
         EXPECT_TRUE(AudioManager::IsPlaySe(Se(11)));
       },
       9, 0, 9, 0},
      {"a looping play of an effect that has a record does nothing",
       [](Fixture&) {
         // Unlike the plain repeat above, which replays the effect, a looping request leaves the
         // existing record as it is.
         AudioManager::PlaySe(Se(1));
         AudioManager::PlaySe(Se(1), std::nullopt, true);
       },
       1, 0, 1, 0},
      {"stop by name and by group",
       [](Fixture& f) {
         // The name stop takes the one record of group "a" and the group stop the two of "b": 3 -
         // 1 - 2 = 0.
         AudioManager::PlaySe(Se(1), "a");
         AudioManager::PlaySe(Se(2), "b");
         AudioManager::PlaySe(Se(3), "b");
         AudioManager::StopSe(Se(1));
         f.manager->StopSoundSeGroup("b");
       },
       0, 0, 0, 0},
      {"five voices fill the list, the sixth is refused",
       [](Fixture& f) {
         // PlayVoice tells by its result whether the voice was taken, so a full list is seen in
         // the return value as well as in the count, which stays at 5.
         for (int i = 1; i <= 5; ++i) EXPECT_TRUE(AudioManager::PlayVoice(12, i)) << i;
         f.harness.Step();
         EXPECT_FALSE(AudioManager::PlayVoice(12, 6));
       },
       0, 5, 0, 5},
      {"a voice that fails to load is refused",
       [](Fixture& f) {
         f.backend->fail_loads = true;
         EXPECT_FALSE(AudioManager::PlayVoice(5, 1));
         f.backend->fail_loads = false;
       },
       0, 0, 0, 0},
      {"stopping the group of a voice waiting for its load removes it unplayed",
       [](Fixture& f) {
         // With the load held open the voice has a record but has not started. The stop comes in
         // that state, and the two frames after the load is let through show that a late load does
         // not bring the voice back.
         f.backend->load_end = false;
         EXPECT_TRUE(AudioManager::PlayVoice(12, 1, "g"));
         AudioManager::StopVoiceGroup("g");
         f.backend->load_end = true;
         f.harness.Step(2);
       },
       0, 0, 0, 0},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Records left by the previous row would use up the limits of this one. The effects are loaded
    // again after the set-up, up to number 12, so that refusing the eleventh is down to the full
    // list and not to a missing effect.
    manager->Reset();
    ASSERT_TRUE(manager->setupEmbeddedAudio());
    for (int i = 1; i <= 12; ++i) AudioManager::LoadSe(Se(i));
    c.act(*this);
    // A requested voice starts in a later frame, not inside PlayVoice, so the playing counts need
    // this step.
    harness.Step();
    EXPECT_EQ(SeRecords(), c.se_records);
    EXPECT_EQ(VoiceRecords(), c.voice_records);
    EXPECT_EQ(backend->PlayingEffects(), c.playing_effects);
    EXPECT_EQ(backend->PlayingVoices(), c.playing_voices);
  }
}

// The fixture sets the effect volume to 0.5. The first play takes that value and keeps it after
// the channel drops to 0.2; the second play, started later, reads 0.2.
TEST_F(AudioFixture, ReplayRunsTheOldFinishActionAndUsesTheVolumeAtItsStart) {
  AudioManager::PlaySe(Se(1), std::nullopt, false, [&] { finished.push_back("first"); });
  AudioManager::SetSE_Volume(0.2f);
  EXPECT_FLOAT_EQ(manager->audioSources().front()->_volume, 0.5f) << "playing keeps its volume";
  // No frame is stepped before the check, so the replaced play's finish action runs inside this
  // call. The list still holds one record, with "system" as the group given when none is passed.
  AudioManager::PlaySe(Se(1), std::nullopt, false, [&] { finished.push_back("second"); });
  EXPECT_EQ(finished, std::vector<std::string>{"first"});
  ASSERT_EQ(manager->audioSources().size(), 1u);
  EXPECT_EQ(manager->audioSources().front()->_group, "system");
  EXPECT_FLOAT_EQ(backend->plays.back().volume, 0.2f);
  AudioManager::SetSE_Mute(true);
  AudioManager::PlaySe(Se(2));
  EXPECT_FLOAT_EQ(backend->plays.back().volume, 0.0f) << "a muted channel plays at 0";
}

// The voice must be requested first: the sweep walks from the head of the list, and the effect has
// to sit behind the voice to be blocked by it.
TEST_F(AudioFixture, TheSweepStopsAtAVoiceWaitingForItsLoad) {
  backend->load_end = false;
  ASSERT_TRUE(AudioManager::PlayVoice(3, 1));
  AudioManager::PlaySe(Se(1));
  // The effect was added last, so it is the back of the list. Its sound is over, yet its record
  // stays through the next two frames.
  backend->FinishSE(manager->audioSources().back()->_resourceId);
  harness.Step(2);
  EXPECT_EQ(SeRecords(), 1) << "the waiting voice at the head blocks the sweep";
  backend->load_end = true;
  // This frame starts the voice. The finished effect's record is checked one frame later, when the
  // sweep can pass the playing voice.
  harness.Step();
  EXPECT_EQ(backend->PlayingVoices(), 1u);
  harness.Step();
  EXPECT_EQ(SeRecords(), 0);
}

// Counting the output's addVoice calls before and after the second play shows that the repeated
// key loads nothing new.
TEST_F(AudioFixture, AVoiceKeyLoadedOnceIsReplayedFromItsId) {
  ASSERT_TRUE(AudioManager::PlayVoice(7, 12345));
  harness.Step();
  int adds = 0;
  for (const std::string& call : backend->calls) adds += call.starts_with("addVoice") ? 1 : 0;
  ASSERT_TRUE(AudioManager::PlayVoice(7, 12345));
  harness.Step();
  int adds_after = 0;
  for (const std::string& call : backend->calls) adds_after += call.starts_with("addVoice") ? 1 : 0;
  EXPECT_EQ(adds_after, adds);
  // Each part of the key is padded to four digits but may grow: 7 and 12345 give "0007" and
  // "12345", nine characters, while 0 and 0 give eight zeros.
  EXPECT_EQ(manager->audioSources().front()->_name, "000712345") << "digits are never cut";
  EXPECT_EQ(AudioManager::AudioSourceEx::VoiceKey(0, 0), "00000000");
}

// Suspending takes away the looping effect and leaves the one-shot playing. Resuming starts it
// anew at the end of the list, with its group and loop flag restored.
TEST_F(AudioFixture, SuspendedLoopingEffectsComeBackOnResume) {
  AudioManager::PlaySe(Se(1), "loops", true);
  AudioManager::PlaySe(Se(2));
  AudioManager::SuspendLoopSe();
  EXPECT_FALSE(AudioManager::IsPlaySe(Se(1)));
  EXPECT_TRUE(AudioManager::IsPlaySe(Se(2)));
  AudioManager::ResumeLoopSe();
  EXPECT_TRUE(AudioManager::IsPlaySe(Se(1)));
  EXPECT_EQ(manager->audioSources().back()->_group, "loops");
  EXPECT_TRUE(backend->plays.back().flag) << "resumed looping";
}

TEST_F(AudioFixture, EndSceneOfZeroSecondsStopsEverythingInTheFirstFrame) {
  AudioManager::PlaySe(Se(1), std::nullopt, false, [&] { finished.push_back("se"); });
  ASSERT_TRUE(AudioManager::PlayVoice(1, 1, std::nullopt, true, [&] { finished.push_back("v"); }));
  harness.Step();
  // No frame is stepped after this call: records are gone and both finish actions have run by the
  // time it returns.
  AudioManager::EndSence(0.0f);
  EXPECT_EQ(SeRecords() + VoiceRecords(), 0);
  EXPECT_EQ(finished.size(), 2u);
  EXPECT_FALSE(AudioManager::IsEndScene()) << "nothing left playing: the scene end is over";
}

// The fade runs from the volume at its start to silence. After 1 of 2 seconds the effect is at
// half of 0.5, so about 0.25; the tolerance covers the frame steps.
TEST_F(AudioFixture, EndSceneFadesThenAcceptsNewSoundsAgain) {
  AudioManager::PlaySe(Se(1), std::nullopt, true);
  AudioManager::EndSence(2.0f);
  EXPECT_TRUE(AudioManager::IsEndScene());
  AudioManager::PlaySe(Se(2));
  EXPECT_FALSE(AudioManager::PlayVoice(1, 1));
  EXPECT_FALSE(AudioManager::IsPlaySe(Se(2))) << "requests during the end are lost";
  harness.StepSeconds(1.0);
  ASSERT_EQ(SeRecords(), 1);
  EXPECT_NEAR(manager->audioSources().front()->_volume, 0.25f, 0.03f);
  EXPECT_TRUE(AudioManager::IsPlaySe(Se(1)));
  // The end is over once the faded sounds are gone, and from then on requests are taken again.
  ASSERT_TRUE(harness.StepUntil([] { return !AudioManager::IsEndScene(); }, 120));
  EXPECT_EQ(SeRecords(), 0);
  AudioManager::PlaySe(Se(2));
  EXPECT_TRUE(AudioManager::IsPlaySe(Se(2)));
}

// The fixture has already set 1.0, so setting it again must add no call to the output. A volume
// set while muted is remembered and reaches the output on unmuting.
TEST_F(AudioFixture, MusicVolumeReachesTheOutputOnlyWhenItChanges) {
  const size_t before = backend->calls.size();
  AudioManager::SetBGM_Volume(1.0f);
  EXPECT_EQ(backend->calls.size(), before);
  AudioManager::SetBGM_Mute(true);
  EXPECT_FLOAT_EQ(backend->music_volume, 0.0f);
  AudioManager::SetBGM_Volume(0.3f);
  EXPECT_FLOAT_EQ(backend->music_volume, 0.0f) << "muted: the output stays silent";
  AudioManager::SetBGM_Mute(false);
  EXPECT_FLOAT_EQ(backend->music_volume, 0.3f);
}

TEST_F(AudioFixture, RefusesEffectNamesThatLeaveTheirFolder) {
  // Errors logged before this point would spoil the exact count at the end.
  harness.ClearErrors();
  for (const char* name : {"../secret", "a/b", ""}) AudioManager::LoadSe(name);
  AudioManager::PlaySe("../secret");
  EXPECT_EQ(SeRecords(), 0);
  for (const std::string& call : backend->calls) EXPECT_EQ(call.find(".."), std::string::npos);
  EXPECT_EQ(harness.errors().size(), 3u);
}

}  // namespace
