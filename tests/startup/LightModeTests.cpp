// Light mode: on the title the back key saves as OK does and the notice follows; elsewhere OK
// goes through the back-to-title confirmation, whose cancel shows the saved flags again.
#include <gtest/gtest.h>

#include "assets/install/FileListNoFile.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "startup/lightmode/LightSettingManager.h"
#include "tests/startup/StartupFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

// Drives the light setting dialog by taps and the back key and compares what it shows with the
// saved flags in LocalData. Open picks the scene name first, since that decides whether OK saves
// at once or asks before going back to the title. Tap and Open then step 12 frames so that the
// window's animation is over before the next input.
class LightMode : public startuptest::StartupTest {
 protected:
  void Open(const char* scene) {
    h.MakeScene(scene, [] {});
    h.MakeCamera();
    engine::SceneObject* obj = engine::Instantiate("Prefabs/Other/DialogLightSetting");
    ASSERT_NE(obj, nullptr);
    manager = obj->GetComponent<LightSettingManager>();
    manager->Init(false);
    h.Step(12);  // the window's opening animation
  }
  // Relies on FindObject passing over hidden objects, so a window that exists but is closed counts
  // as not shown.
  static bool Shown(const std::string& path) {
    return engine::FindObject("DialogLightSetting(Clone)/" + path) != nullptr;
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(h.TapOn("DialogLightSetting(Clone)/" + path));
    h.Step(12);
  }
  static GameLib::LocalData& Settings() { return GameLib::GameMgr::GetInstance()->Loacl_data(); }

  LightSettingManager* manager = nullptr;
};

TEST_F(LightMode, OnTheTitleTheBackKeySavesLikeOkAndTheNoticeOnlyCloses) {
  Open("title");
  Tap("confirm_setting/Body/drawBtnOn");
  EXPECT_TRUE(Shown("confirm_setting/Body/drawBtnOn/selected"));
  // Off and on again changes the choice several times, to show that no tap on the way writes the
  // flag.
  Tap("confirm_setting/Body/drawBtnOff");
  Tap("confirm_setting/Body/drawBtnOn");
  EXPECT_FALSE(Settings()._league_light_draw_mode) << "nothing is saved before OK";
  h.PressBack();
  h.Step(12);
  EXPECT_TRUE(Settings()._league_light_draw_mode);
  // Saving also leaves the file list number at -1.
  EXPECT_EQ(GameLib::FileListNoFile::GetInstance()->GetFileListNo(), -1);
  ASSERT_TRUE(Shown("confirm_changed/Body/btnOk"));
  Tap("confirm_changed/Body/btnOk");
  EXPECT_EQ(engine::FindObject("DialogLightSetting(Clone)"), nullptr) << "released";
}

TEST_F(LightMode, ElsewhereOkAsksFirstAndCancelShowsTheSavedFlagsAgain) {
  Open("ownerroom_v5");
  Tap("confirm_setting/Body/soundBtnOn");
  Tap("confirm_setting/Body/btnOk");
  ASSERT_TRUE(Shown("confirm_gotitle/Body/btnChancel"));
  EXPECT_FALSE(Shown("confirm_changed/Body/btnOk"));
  Tap("confirm_gotitle/Body/btnChancel");
  ASSERT_TRUE(Shown("confirm_setting/Body/btnOk"));
  // The sound choice was on when OK was tapped, so seeing off selected proves the buttons were set
  // again from the saved flags.
  EXPECT_TRUE(Shown("confirm_setting/Body/soundBtnOff/selected")) << "the unsaved choice is gone";
  EXPECT_FALSE(Settings()._league_light_sound_mode);
  h.PressBack();
  h.Step(12);
  EXPECT_EQ(engine::FindObject("DialogLightSetting(Clone)"), nullptr) << "the back key closes it";
}

}  // namespace
