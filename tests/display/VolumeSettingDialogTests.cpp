// The volume dialog made from its shipped template: row rounding, mute buttons reaching the
// audio manager, saving on close, and a headless screenshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "display/DisplayComponents.h"
#include "display/sound/AudioManager.h"
#include "display/sound/VolumeSettingDialog.h"
#include "display/text/TextUnit.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "tests/display/AudioTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/UIComponents.h"
#include "ui/control/ButtonAction2.h"
#include "ui/control/Slider.h"

namespace {

// Sets up a dialog on top of the audio fixture, with a temporary data folder for the saved
// settings. The helpers find parts by row name ("Bgm", "Se") and path, so they depend on the
// object names in the template.
class VolumeDialogTest : public AudioFixture {
 public:
  void SetUp() override {
    engine::Files::SetDataDir(data.path());
    // The settings record is enciphered with a key from the key resource.
    Common::SetSecretKeyProvider([](std::string_view entry) { return "pw-" + std::string(entry); });
    AudioFixture::SetUp();
    RegisterUIComponents();
    RegisterDisplayComponents();
    // Comes after both registrations, since the dialog is built from a template whose parts are
    // such components.
    dialog = VolumeSettingDialog::Create();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use the
    // dialog without checking it. The first logged error is printed as the likely reason.
    ASSERT_NE(dialog, nullptr) << (harness.errors().empty() ? "" : harness.errors().front());
    harness.Step();  // Starts of the parts
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the dialog goes while the audio fixture is still up. The key
    // provider and the data folder are process-wide and would otherwise carry over into later
    // tests.
    dialog.reset();
    AudioFixture::TearDown();
    Common::SetSecretKeyProvider({});
    engine::Files::SetDataDir("");
  }

  // The row and path must exist, because the helpers below use the result directly.
  engine::SceneObject* Part(const std::string& row, const std::string& path) {
    return dialog->GetSceneObject()->Find("Canvas_dialog/List/" + row + "/" + path);
  }
  Slider* SliderOf(const std::string& row) { return Part(row, "Slider")->GetComponent<Slider>(); }
  std::string NumOf(const std::string& row) {
    return Part(row, "Num/Text")->GetComponent<TextUnit>()->_text;
  }
  ButtonAction2* Button(const std::string& row, const std::string& name) {
    return Part(row, "VolumeBtns/" + name)->GetComponent<ButtonAction2>();
  }
  // Reads the button's own flag, so the answer does not depend on whether the dialog around it is
  // shown.
  bool Shown(const std::string& row, const std::string& name) {
    return Part(row, "VolumeBtns/" + name)->activeSelf();
  }

  testsupport::TempFolder data;
  std::unique_ptr<VolumeSettingDialog> dialog;
};

// A tie goes to the even step, so 2.5 gives 2 but 3.5 gives 4; plain rounding would give 3 for the
// first.
TEST(VolumeSettingOneRounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    float in, out;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {4.4f, 4}, {4.6f, 5}, {0, 0}, {10, 10}};
  for (const auto& c : cases)
    EXPECT_EQ(VolumeSettingDialog::VolumeSettingOne::RoundStep(c.in), c.out) << c.in;
}

TEST_F(VolumeDialogTest, SetupShowsTheRoundedVolumeAndKeepsTheStoredMute) {
  // Volumes run from 0 to 1 and the slider from 0 to 10. For 0.25 the step is 2.5, which rounds to
  // 2 and is reported back as 0.2; 0.35 gives 3.5, then 4, then 0.4.
  const struct {
    float volume;
    bool mute;
    const char* shown;
    float stored;  // what the slider's report leaves in the manager
  } cases[] = {
      {0.25f, false, "2", 0.2f}, {0.35f, false, "4", 0.4f},
      {0.5f, false, "5", 0.5f},  // the slider already shows 5: nothing is reported
      {0.7f, true, "7", 0.7f},   // muted with a volume: the unmute button shows
      {0.0f, false, "0", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    // Gives each case the same starting point. It has to come before the manager is set, because
    // moving the slider reports to the manager and would overwrite the case's values.
    SliderOf("Se")->SetValue(5);
    AudioManager::SetSE_Volume(c.volume);
    AudioManager::SetSE_Mute(c.mute);
    dialog->Setup();
    EXPECT_EQ(NumOf("Se"), c.shown);
    EXPECT_FLOAT_EQ(AudioManager::GetSE_Volume(), c.stored);
    // In the 0 case Setup moves the slider from 5 to 0 and the stored mute must stay off, although
    // a slider moved to 0 later does mute.
    EXPECT_EQ(AudioManager::GetSE_Mute(), c.mute);
    // Each button is named for what pressing it does, so VolumeOn shows while the row is muted.
    EXPECT_EQ(Shown("Se", "VolumeOn"), c.mute);
    EXPECT_EQ(Shown("Se", "VolumeOff"), !c.mute);
  }
}

TEST_F(VolumeDialogTest, MuteButtonsAndSliderReachTheAudioManager) {
  AudioManager::SetBGM_Volume(0.8f);
  dialog->Setup();
  ASSERT_TRUE(Shown("Bgm", "VolumeOff"));

  // Muting goes through the slider: it drops to 0, and the number, the manager and the playing
  // music follow.
  Button("Bgm", "VolumeOff")->Action();
  EXPECT_EQ(SliderOf("Bgm")->value(), 0.0f);
  EXPECT_EQ(NumOf("Bgm"), "0");
  EXPECT_TRUE(AudioManager::GetBGM_Mute());
  EXPECT_EQ(backend->music_volume, 0.0f);  // music is silenced at once
  EXPECT_FALSE(Shown("Bgm", "VolumeOff"));
  EXPECT_TRUE(Shown("Bgm", "VolumeOn"));

  Button("Bgm", "VolumeOn")->Action();
  // Unmuting gives the middle step 5, not the 0.8 that was set before muting.
  EXPECT_EQ(SliderOf("Bgm")->value(), 5.0f);
  EXPECT_EQ(NumOf("Bgm"), "5");
  EXPECT_FALSE(AudioManager::GetBGM_Mute());
  EXPECT_FLOAT_EQ(AudioManager::GetBGM_Volume(), 0.5f);
  EXPECT_FLOAT_EQ(backend->music_volume, 0.5f);
  EXPECT_TRUE(Shown("Bgm", "VolumeOff"));

  SliderOf("Bgm")->SetValue(3);
  EXPECT_FLOAT_EQ(AudioManager::GetBGM_Volume(), 0.3f);
  SliderOf("Bgm")->SetValue(0);
  EXPECT_TRUE(AudioManager::GetBGM_Mute());
  // Off while the slider already shows 0 only mutes.
  AudioManager::SetBGM_Mute(false);
  // The slider can't report a change from 0 to 0, so the mute has to come from the button itself.
  Button("Bgm", "VolumeOff")->Action();
  EXPECT_TRUE(AudioManager::GetBGM_Mute());
  EXPECT_EQ(AudioManager::GetBGM_Volume(), 0.0f);
  // The other rows were left alone.
  EXPECT_FALSE(AudioManager::GetSE_Mute());
  EXPECT_FALSE(AudioManager::GetVOICE_Mute());
}

TEST_F(VolumeDialogTest, CloseSavesAllSixValuesAndHides) {
  // Three different volumes and mixed mutes, so that values swapped between rows would be noticed.
  // All are whole steps (3, 6 and 9), so rounding in Setup leaves them as they are.
  AudioManager::SetBGM_Volume(0.3f);
  AudioManager::SetSE_Volume(0.6f);
  AudioManager::SetVOICE_Volume(0.9f);
  AudioManager::SetBGM_Mute(true);
  AudioManager::SetSE_Mute(false);
  AudioManager::SetVOICE_Mute(true);
  dialog->Setup();
  dialog->SetActive(true);
  dialog->Close();  // no change made: still saved
  EXPECT_TRUE(harness.errors().empty()) << harness.errors().front();

  // A fresh record loaded from the file proves that the values were written out and not just kept
  // in memory.
  GameLib::LocalData stored(Common::GetLocalFilePath(GameLib::LocalData::FILE_NAME));
  ASSERT_TRUE(stored.Load());
  EXPECT_FLOAT_EQ(stored._volume_bgm, 0.3f);
  EXPECT_FLOAT_EQ(stored._volume_se, 0.6f);
  EXPECT_FLOAT_EQ(stored._volume_voice, 0.9f);
  EXPECT_TRUE(stored._mute_bgm);
  EXPECT_FALSE(stored._mute_se);
  EXPECT_TRUE(stored._mute_voice);
  // The game's own copy in memory has to agree with the file.
  EXPECT_FLOAT_EQ(GameLib::GameMgr::GetInstance()->Loacl_data()._volume_se, 0.6f);
  ASSERT_NE(dialog->GetSceneObject(), nullptr);  // hidden, not destroyed
  EXPECT_FALSE(dialog->GetSceneObject()->activeSelf());
}

TEST_F(VolumeDialogTest, CloseButtonClosesAndTheScreenshotShowsTheWindow) {
  testsupport::Screenshot shot(harness.engine());
  harness.MakeCamera();
  AudioManager::SetBGM_Volume(0.7f);
  AudioManager::SetSE_Volume(0.3f);
  // Leaves one row muted, so that the picture shows both kinds of button.
  AudioManager::SetVOICE_Mute(true);
  dialog->Setup();
  dialog->SetActive(true);
  // Frames have to run after the dialog is shown, before its picture is taken.
  harness.Step(3);
  EXPECT_FALSE(shot.Save("volume_setting_dialog").empty());
  // The window's cream body at the top left of the rows, clear of every part.
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(569 - 300, 320 + 180),
                                     {0xF4 / 255.0f, 0xF1 / 255.0f, 0xE8 / 255.0f, 1.0f}));
  EXPECT_TRUE(harness.errors().empty()) << harness.errors().front();

  // Presses the button found in the template instead of calling Close, so its connection to the
  // dialog is covered as well.
  dialog->GetSceneObject()
      ->Find("Canvas_dialog/window_dialog/btn_close")
      ->GetComponent<ButtonAction2>()
      ->Action();
  EXPECT_FALSE(dialog->GetSceneObject()->activeSelf());
}

}  // namespace
