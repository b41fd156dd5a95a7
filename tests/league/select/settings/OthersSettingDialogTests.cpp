// The other league settings dialog: the stored half-time window flag and seconds shown, OK
// saving the switch and the clamped seconds (an unreadable field keeps the stored seconds),
// close saving nothing, and the dialog gone either way.

#include <memory>
#include <string>
#include <vector>

#include "data/LocalData.h"
#include "engine/scene/SceneObject.h"
#include "league/select/settings/LeagueOthersSettingDialog.h"
#include "tests/league/select/SelectFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"

namespace selecttest {
namespace {

using League2Select::LeagueOthersSettingDialog;

class OthersSettingDialogTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    ASSERT_TRUE(Mgr());
    h.MakeScene("settings_stand_in", [this] { h.MakeCamera(); });
    ASSERT_TRUE(h.LoadScene("settings_stand_in"));
  }
  // Opens the dialog and waits until it is shown.
  LeagueOthersSettingDialog* Open() {
    // A failed EXPECT does not stop the function, so the null check below is what keeps the later
    // lines from using a missing dialog.
    auto* dialog = LeagueOthersSettingDialog::Create(nullptr, nullptr);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    top = dialog->gameObject()->Find("top_obj");
    // Held as a reference that turns empty on destruction, which is how the tests see that the
    // dialog has gone. The plain top pointer gives no such sign.
    dialog_obj = dialog->gameObject();
    dialog->StartDlg();
    EXPECT_TRUE(StepUntil([&] { return top->activeSelf(); }));
    return dialog;
  }
  // Paths are relative to window_dialog under top_obj, so a button is named by its last part
  // alone.
  void Tap(const char* path) {
    top->Find(std::string("window_dialog/") + path)->GetComponent<ButtonAction>()->Action();
  }
  InputTextField& Seconds() {
    return *top->Find("window_dialog/window_seconds/InputField")->GetComponent<InputTextField>();
  }
  // ON and OFF are separate objects, so the tests check both to catch a switch showing the two at
  // once or neither.
  bool Shown(const char* name) {
    return top->Find(std::string("window_dialog/window_on_off/selected/") + name)->activeSelf();
  }

  engine::SceneObject* top = nullptr;
  engine::ObjRef<engine::SceneObject> dialog_obj;
};

TEST_F(OthersSettingDialogTest, FirstRunShowsTheSwitchOnAndFiveSeconds) {
  testsupport::Screenshot shot{h.engine()};
  // Nothing is stored by this test beforehand, so the values shown are the defaults.
  Open();
  h.Step(2);
  EXPECT_NE(shot.Save("league_others_setting_dialog"), "");
  EXPECT_TRUE(Shown("ON"));
  EXPECT_FALSE(Shown("OFF"));
  EXPECT_EQ(Seconds().GetText(), "5");
  Tap("window_on_off");
  EXPECT_TRUE(Shown("OFF"));
  EXPECT_FALSE(Shown("ON"));
}

TEST_F(OthersSettingDialogTest, OkSavesTheSwitchAndClampedSecondsAndCloseSavesNothing) {
  struct Case {
    const char* typed;
    bool toggle;
    const char* button;
    bool flag;
    int32_t seconds;
  };
  // Typed 150 and -3 are held to 99 and 0, while empty text and abc both keep the stored 12. The
  // close case changes the switch and the seconds, yet expects the starting values true and 12.
  for (const Case& c :
       {Case{"150", false, "btn_yes", true, 99}, Case{"-3", false, "btn_yes", true, 0},
        Case{"", true, "btn_yes", false, 12}, Case{"7", true, "btn_close", true, 12},
        Case{"abc", false, "btn_yes", true, 12}}) {
    // This is a reference to the manager's own record, so each round can reset it, save it and
    // later load into it.
    GameLib::LocalData& local = Mgr()->Loacl_data();
    local._league_is_half_time_wnd = true;
    local._league_half_time_wnd_time = 12;
    ASSERT_TRUE(local.Save());
    Open();
    EXPECT_EQ(Seconds().GetText(), "12") << "the stored seconds";
    Seconds().SetText(c.typed);
    if (c.toggle) Tap("window_on_off");
    Tap(c.button);
    ASSERT_TRUE(StepUntil([&] { return !dialog_obj; })) << "the dialog destroys itself";
    h.Step(2);
    // What the file holds, not what the record in memory says.
    local._league_is_half_time_wnd = !c.flag;
    // The flag is set to the opposite of what is expected and the seconds to -100, which no case
    // expects. If Load failed to fill either field, the checks below would fail instead of passing
    // on leftover values.
    local._league_half_time_wnd_time = -100;
    ASSERT_TRUE(local.Load());
    EXPECT_EQ(local._league_is_half_time_wnd, c.flag) << c.typed << " " << c.button;
    EXPECT_EQ(local._league_half_time_wnd_time, c.seconds) << c.typed << " " << c.button;
  }
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
}

}  // namespace
}  // namespace selecttest
