// The light-settings go-to-title dialog: OK saves and restarts, cancel reopens the settings,
// closing releases the owner, a destroyed owner is not called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/install/InstallMgr.h"
#include "engine/scene/Scenes.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/window/DialogGoTitleWindow.h"

namespace uitest {
namespace {

// Both a component and an owner, since Init() is handed a component and has to find the owner
// interface on it. The calls are recorded in order, with the type number appended to "open".
class SettingsOwner : public engine::Component, public DialogGoTitleWindow::Owner {
 public:
  void SaveLocalSettingData() override { calls.push_back("save"); }
  void Release() override { calls.push_back("release"); }
  void OpenConfirm(int type) override { calls.push_back("open" + std::to_string(type)); }
  std::vector<std::string> calls;
};

class DialogGoTitleTest : public TouchTest {
 protected:
  // Each test starts with the dialog open and at full size, so taps land on the layout positions.
  // The boot scene is registered because OK restarts into it, and Init() comes before On() so the
  // owner is known when the dialog opens.
  void SetUp() override {
    engine::RegisterScene("_common", [this] { h.MakeCamera(); });
    owner = engine::CreateObject("LightSetting")->AddComponent<SettingsOwner>();
    engine::SceneObject* root = engine::CreateObject("DialogGoTitle");
    engine::SceneObject* body = engine::CreateObject("Confirm", root);
    auto* ok = MakeTouchObject("Ok", {469, 250}, body)->AddComponent<ButtonAction>();
    auto* cancel = MakeTouchObject("Cancel", {669, 250}, body)->AddComponent<ButtonAction>();
    auto* close = MakeTouchObject("Close", {900, 500}, body)->AddComponent<ButtonAction>();
    root->SetActive(false);
    dialog = root->AddComponent<DialogGoTitleWindow>();
    dialog->SetConfirmObj(body);
    dialog->SetButtonClose(close);
    dialog->SetButtons(ok, cancel);
    dialog->Init(owner);
    dialog->On();
    h.StepSeconds(0.5);  // grown
  }
  SettingsOwner* owner = nullptr;
  DialogGoTitleWindow* dialog = nullptr;
};

TEST_F(DialogGoTitleTest, OkSavesResetsTheInstallAndRestartsFromTheBootScene) {
  // Gives the manager a finished install, so that finding NONE after the tap shows a reset.
  GameLib::InstallMgr::GetInstance()->EndInstall();
  h.TapAt({469, 250});
  EXPECT_EQ(owner->calls, (std::vector<std::string>{"save", "release"}));
  EXPECT_EQ(GameLib::InstallMgr::GetInstance()->GetState(), GameLib::InstallMgr::NONE);
  // The scene change may take several frames, whereas the owner's calls are already complete right
  // after the tap.
  EXPECT_TRUE(h.StepUntil([] { return engine::ActiveSceneName() == "_common"; }));
}

// Cancel only asks the owner to open type 0. The release is recorded once the dialog itself
// closes, and just once.
TEST_F(DialogGoTitleTest, CancelReopensTheSettingsAndClosingReleasesTheOwner) {
  h.TapAt({669, 250});
  EXPECT_EQ(owner->calls, (std::vector<std::string>{"open0"}));
  h.TapAt({900, 500});  // the base's close button closes through Off
  EXPECT_FALSE(dialog->IsActive());
  EXPECT_EQ(owner->calls, (std::vector<std::string>{"open0", "release"}));
}

// Both buttons would normally call the owner. Here the dialog has to notice that it is gone and
// still close. The test does not read the owner's calls afterwards, as that pointer is no longer
// valid.
TEST_F(DialogGoTitleTest, ADestroyedOwnerIsNotCalled) {
  engine::Destroy(owner->gameObject());
  h.Step();
  h.TapAt({669, 250});
  h.TapAt({900, 500});
  EXPECT_FALSE(dialog->IsActive());
  // The dialog is a component but does not implement the owner interface, so it serves as the
  // wrong argument.
  dialog->Init(dialog);  // not a settings screen: logged, no owner
  EXPECT_FALSE(h.errors().empty());
}

}  // namespace
}  // namespace uitest
