// The music channel: switches with fades, reloads, stop and release, pause and restart, and
// the scene music table.
#include <gtest/gtest.h>

#include <string>

#include "core/DisplayHooks.h"
#include "display/DisplayKitHooks.h"
#include "display/sound/AudioManager.h"
#include "tests/display/AudioTestSupport.h"

namespace {

// Matches by prefix, so "releaseBGM" counts releases of every track and "releaseBGM 0" narrows it
// down by the number that follows.
int CountCalls(const testsupport::RecordingAudioBackend& backend, const std::string& prefix) {
  int n = 0;
  for (const std::string& call : backend.calls) n += call.starts_with(prefix) ? 1 : 0;
  return n;
}

TEST_F(AudioFixture, ASwitchFadesTheOldTrackOutReleasesItAndStartsTheNewOne) {
  AudioManager::PlayBgm("bgm_0002", 0.0f, true);
  ASSERT_TRUE(harness.StepUntil([] { return AudioManager::GetPlayBgm() == "bgm_0002"; }, 10));
  // Remembered so that the switch can be shown to start exactly one more playback.
  const size_t first_plays = backend->plays.size();
  AudioManager::PlayBgm("bgm_0002", 3.0f, true);
  EXPECT_EQ(CountCalls(*backend, "addBGM"), 1) << "the playing track is not asked for again";

  AudioManager::PlayBgm("bgm_0001", 0.0f, true);
  int frames = 0;
  // The limit of 60 frames ends the loop if the switch never happens; the frame count then fails
  // the upper bound below.
  while (AudioManager::GetPlayBgm() != "bgm_0001" && frames < 60) {
    harness.Step();
    ++frames;
  }
  // From level 1.0 the shortest fade takes half a second: 15 frames of 1/30 s.
  EXPECT_GE(frames, 14);
  // The range leaves a few frames around the expected 15 for starting the fade and the new track.
  EXPECT_LE(frames, 17);
  EXPECT_EQ(CountCalls(*backend, "releaseBGM"), 1);
  ASSERT_EQ(backend->plays.size(), first_plays + 1);
  EXPECT_FLOAT_EQ(backend->plays.back().volume, 1.0f);
  EXPECT_TRUE(backend->plays.back().flag) << "a first start, not a restart";
}

TEST_F(AudioFixture, RequestsWhileATrackLoadsKeepTheNewest) {
  // Holds loading open, so all three requests arrive while the first track is still loading.
  backend->load_end = false;
  harness.ClearErrors();
  AudioManager::PlayBgm("bgm_a", 0.0f, false);
  AudioManager::PlayBgm("bgm_b", 0.0f, false);
  AudioManager::PlayBgm("bgm_c", 0.0f, false);
  // One error for three requests: the first loads, the second waits, and the third pushes the
  // second out.
  ASSERT_EQ(harness.errors().size(), 1u);
  EXPECT_NE(harness.errors().front().find("BGM load : Too many BGM load"), std::string::npos);
  EXPECT_TRUE(AudioManager::IsLoadingBgm());
  backend->load_end = true;
  ASSERT_TRUE(harness.StepUntil([] { return AudioManager::GetPlayBgm() == "bgm_c"; }, 30));
  EXPECT_EQ(CountCalls(*backend, "releaseBGM 0"), 1) << "the track loaded first is released";
  EXPECT_FALSE(AudioManager::IsLoadingBgm());
}

TEST_F(AudioFixture, StopReleasesTheTrackSoARestartFindsNothing) {
  AudioManager::PlayBgm("bgm_0003", 0.0f, true);
  harness.Step();
  AudioManager::StopBgm(0.0f);
  ASSERT_TRUE(harness.StepUntil([] { return !AudioManager::GetPlayBgm(); }, 30));
  // The track's name is gone before this step; the extra frame lets the release be done before it
  // is counted.
  harness.Step();
  EXPECT_EQ(CountCalls(*backend, "releaseBGM"), 1);
  const size_t plays = backend->plays.size();
  // After a stop there is no track left to restart, so the backend must not see another play.
  manager->RestartSoundBgm();
  EXPECT_EQ(backend->plays.size(), plays);
}

TEST_F(AudioFixture, PauseStopsTheMusicAndResumeRestartsIt) {
  AudioManager::PlayBgm("bgm_0003", 0.0f, true);
  harness.Step();
  // Unlike StopBgm, this keeps the track, which is why the restart below needs neither a name nor
  // a new load.
  manager->StopSoundBgm(0.0f);
  EXPECT_FALSE(manager->IsPlaySoundBgm());
  manager->RestartSoundBgm();
  EXPECT_EQ(AudioManager::GetPlayBgm(), "bgm_0003");
  // The backend is told that this is a restart, which sets it apart from a first start.
  EXPECT_EQ(backend->calls.back(), "playBGM 0 loop restart");
}

TEST_F(AudioFixture, MutedMusicStartsSilent) {
  AudioManager::SetBGM_Mute(true);
  AudioManager::PlayBgm("bgm_0003", 0.0f, true);
  // Enough frames for the track to load and for a fade-in to show, if there were one.
  harness.Step(30);
  EXPECT_FLOAT_EQ(backend->plays.back().volume, 0.0f);
  EXPECT_FLOAT_EQ(backend->music_volume, 0.0f);
  AudioManager::SetBGM_Mute(false);
  // Unmuting takes effect at once, without a frame in between.
  EXPECT_FLOAT_EQ(backend->music_volume, 1.0f);
}

TEST(BgmList, SceneTableThroughTheDisplayHooks) {
  EXPECT_EQ(AudioManager::BGM_LIST().size(), 46u);
  InstallDisplayKitHooks();
  const GameLib::DisplayHooks& hooks = GameLib::DisplayHooks::Get();
  EXPECT_TRUE(hooks.IsBGMName("title"));
  // A scene can be in the table and have no track: "title" is a known name with an empty result,
  // while an unknown scene is not a known name at all.
  EXPECT_EQ(hooks.GetBGMName("title"), std::nullopt);
  EXPECT_EQ(hooks.GetBGMName("shop"), "bgm_0003");
  EXPECT_EQ(hooks.GetBGMName("scout_aokawa"), "bgm_0030");
  EXPECT_FALSE(hooks.IsBGMName("no_such_scene"));
  // The hooks are shared by the process, so they are taken out again for the tests that follow.
  GameLib::DisplayHooks::Install(nullptr);
}

}  // namespace
