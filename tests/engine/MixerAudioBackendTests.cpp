// The SDL2_mixer sound output on SDL's dummy audio driver: ids, playing state, releases,
// effects decoded on their own thread, and the cue-sheet mapping.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/sound/CueSheetPath.h"
#include "engine/sound/MixerAudioBackend.h"
#include "tests/support/TempFolder.h"

namespace {

// A PCM wave file of silence, long enough to still play while a test runs. Effects are read
// by their content, so they load under an ".ogg" name too; music goes by the name's extension.
std::vector<std::uint8_t> SilentWave(int seconds) {
  const std::uint32_t rate = 8000;
  const std::uint32_t data = rate * static_cast<std::uint32_t>(seconds);
  std::vector<std::uint8_t> out;
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
  };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  text("RIFF");
  u32(36 + data);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);     // PCM
  u16(1);     // mono
  u32(rate);  // samples per second
  u32(rate);  // bytes per second
  u16(1);     // block align
  u16(8);     // bits per sample
  text("data");
  u32(data);
  out.insert(out.end(), data, 128);
  return out;
}

class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<std::uint8_t> wave = SilentWave(30);
    ASSERT_TRUE(engine::Files::WriteFile(_folder / "long.ogg", wave));
    ASSERT_TRUE(engine::Files::WriteFile(_folder / "long.wav", wave));
    _backend.Setup(50);
  }

  testsupport::TempFolder _folder;
  engine::MixerAudioBackend _backend;
};

TEST_F(MixerBackendTest, EffectsAndVoicesPlayStopAndReleaseById) {
  const int32_t se = _backend.AddSE(_folder / "long.ogg");
  const int32_t voice = _backend.AddVoice(_folder / "long.ogg");
  ASSERT_TRUE(_backend.isOpen());
  ASSERT_GE(se, 0);
  ASSERT_GE(voice, 0);
  // Decoded on their own thread: the load ends without a frame being held for it.
  for (int spin = 0; spin < 100'000'000 && !_backend.IsLoadEnd(); ++spin) std::this_thread::yield();
  EXPECT_TRUE(_backend.IsLoadEnd());
  EXPECT_FALSE(_backend.IsSEPlaying(se)) << "loaded, not started";

  _backend.PlaySE(se, 0.5f, true);
  _backend.PlayVoice(voice, 1.0f);
  EXPECT_TRUE(_backend.IsSEPlaying(se));
  EXPECT_TRUE(_backend.IsVoicePlaying(voice));

  _backend.StopSE(se);
  EXPECT_FALSE(_backend.IsSEPlaying(se));
  EXPECT_TRUE(_backend.IsVoicePlaying(voice)) << "kinds keep their own ids";

  // The manager releases a voice and then stops it: the stop of a released id does nothing.
  _backend.ReleaseVoice(voice);
  _backend.StopVoice(voice);
  EXPECT_FALSE(_backend.IsVoicePlaying(voice));

  const int32_t second = _backend.AddSE(_folder / "long.ogg");
  EXPECT_NE(second, se) << "ids of one kind stay distinct while loaded";
}

TEST_F(MixerBackendTest, SoundsStillDecodingPlayOrGoWhenAskedAndBrokenOnesActReleased) {
  ASSERT_TRUE(engine::Files::WriteFile(_folder / "broken.ogg", std::string("not a sound")));
  // Asked for and used at once, before any wait for the load: each call waits for its decode.
  const int32_t played = _backend.AddSE(_folder / "long.ogg");
  ASSERT_GE(played, 0);
  _backend.PlaySE(played, 1.0f, true);
  EXPECT_TRUE(_backend.IsSEPlaying(played));
  const int32_t dropped = _backend.AddVoice(_folder / "long.ogg");
  _backend.ReleaseVoice(dropped);  // freed once decoded (the sanitizers see a leak or a reuse)
  EXPECT_FALSE(_backend.IsVoicePlaying(dropped));
  // A file that is there but is no sound: an id, which then plays nothing.
  const int32_t broken = _backend.AddSE(_folder / "broken.ogg");
  ASSERT_GE(broken, 0);
  _backend.PlaySE(broken, 1.0f, false);
  EXPECT_FALSE(_backend.IsSEPlaying(broken));
  EXPECT_TRUE(_backend.IsLoadEnd());
  _backend.ReleaseSE(broken);
  EXPECT_TRUE(_backend.IsSEPlaying(played)) << "the others play on";
}

TEST_F(MixerBackendTest, MissingFilesAndBadIdsDoNothing) {
  EXPECT_EQ(_backend.AddSE(_folder / "missing.ogg"), -1);
  EXPECT_EQ(_backend.AddBGM(_folder / "missing.ogg"), -1);
  for (int32_t id : {-1, 7}) {
    _backend.PlaySE(id, 1.0f, false);
    _backend.PlayVoice(id, 1.0f);
    _backend.PlayBGM(id, 1.0f, true, true);
    EXPECT_FALSE(_backend.IsSEPlaying(id));
    EXPECT_FALSE(_backend.IsVoicePlaying(id));
    _backend.StopSE(id);
    _backend.ReleaseSE(id);
    _backend.ReleaseVoice(id);
    _backend.ReleaseBGM(id);
  }
  EXPECT_FALSE(_backend.IsBGMPlaying());
}

TEST_F(MixerBackendTest, MusicPlaysStopsAndIsReleased) {
  const int32_t music = _backend.AddBGM(_folder / "long.wav");
  ASSERT_GE(music, 0);
  _backend.PlayBGM(music, 0.8f, true, true);
  EXPECT_TRUE(_backend.IsBGMPlaying());
  _backend.SetBGMVolume(0.2f);
  _backend.StopBGM();
  EXPECT_FALSE(_backend.IsBGMPlaying());
  _backend.PlayBGM(music, 0.8f, true, false);
  _backend.ReleaseBGM(music);
  EXPECT_FALSE(_backend.IsBGMPlaying()) << "releasing the playing track stops it";
}

TEST_F(MixerBackendTest, CueSheetsPlayTheirOggOrAreSkipped) {
  ASSERT_TRUE(engine::Files::WriteFile(_folder / "cue.ogg", SilentWave(1)));
  EXPECT_EQ(engine::ResolveSoundPath(_folder / "cue.acb"), _folder / "cue.ogg");
  EXPECT_EQ(engine::ResolveSoundPath(_folder / "plain.ogg"), _folder / "plain.ogg");

  EXPECT_GE(_backend.AddSE(_folder / "cue.awb"), 0);
  EXPECT_EQ(_backend.AddVoice(_folder / "nocue.acb"), -1);
  EXPECT_EQ(_backend.skippedCueSheets(), std::vector<std::string>{_folder / "nocue.acb"});
}

}  // namespace
