/*
 * Tests who receives a press of the back key. Targets are stacked in a BackButtonCtrl and a press
 * goes to the topmost one, unless a switch or a loading panel drops it or a scene tutorial
 * reroutes it. Most tests list targets that write their names into a shared log, press, and
 * compare the log. Some use a local controller, others the game manager's own, which the interface
 * class and the error panel hooks feed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "tests/ui/UITestSupport.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace {

using uitest::UITest;

// A plain target that counts its presses under a name.
class NamedTarget : public BackButtonCtrl::BackButtonInterface {
 public:
  NamedTarget(std::string name, std::vector<std::string>* pressed)
      : _name(std::move(name)), _pressed(pressed) {}
  void BackButtonFunc() override { _pressed->push_back(_name); }

 private:
  std::string _name;
  // Not owned: the vector has to outlive the target.
  std::vector<std::string>* _pressed;
};

// A back-to-title window as the back key sees it: whether one is open is counted class-wide.
class TitleWindow : public BackButtonCtrl::TutorialPassWindow {
 public:
  TitleWindow(std::string name, std::vector<std::string>* pressed)
      : _name(std::move(name)), _pressed(pressed) {}
  void BackButtonFunc() override { _pressed->push_back(_name); }

 private:
  std::string _name;
  std::vector<std::string>* _pressed;
};

class BackButtonCtrlTest : public UITest {
 protected:
  // Declared before the targets that hold its address, so it is destroyed after them.
  std::vector<std::string> pressed;
  NamedTarget scene{"scene", &pressed}, a{"A", &pressed}, b{"B", &pressed};
};

TEST_F(BackButtonCtrlTest, PressReachesOnlyTheTopmostTarget) {
  BackButtonCtrl ctrl;
  ctrl.AddTarget(scene);
  ctrl.AddTarget(a);
  ctrl.AddTarget(b);
  ctrl.AddTarget(a);  // already listed: keeps its place below B
  ctrl.OnPressBackButton();
  EXPECT_EQ(pressed, std::vector<std::string>{"B"});

  // From bottom to top the list is scene, A, B, so cutting at A takes B along and leaves the scene
  // on top for the next press.
  ctrl.RemoveTarget(a);  // cuts A and everything above it
  EXPECT_FALSE(ctrl.CheckAddTarget(b));
  EXPECT_TRUE(ctrl.CheckAddTarget(scene));
  ctrl.OnPressBackButton();
  EXPECT_EQ(pressed, (std::vector<std::string>{"B", "scene"}));

  ctrl.AddTarget(a);
  ctrl.AddTarget(b);
  // Unlike RemoveTarget, this takes out A alone: scene, A, B becomes scene, B.
  ctrl.RemoveTargetSimple(a);
  EXPECT_EQ(ctrl.TargetCount(), 2);
  ctrl.RemoveTarget(a);  // not listed: nothing
  EXPECT_EQ(ctrl.TargetCount(), 2);
}

TEST_F(BackButtonCtrlTest, SwitchesAndLoadingDisplaysDropThePress) {
  struct Case {
    const char* what;
    bool enable, enable_chg_scene, loading;
  };
  // Each case sets one condition against the press and leaves the other two in favour, so each has
  // to be enough by itself. The loading panel belongs to the game manager, not to this controller,
  // which still has to respect it.
  for (const Case& c : {Case{"screen switch off", false, true, false},
                        Case{"scene switch running", true, false, false},
                        Case{"loading panel up", true, true, true}}) {
    SCOPED_TRACE(c.what);
    pressed.clear();
    BackButtonCtrl ctrl;
    ctrl.AddTarget(scene);
    ctrl.SetEnableBackButton(c.enable);
    ctrl.SetEnableBackButtonChgScene(c.enable_chg_scene);
    if (c.loading) Mgr()->StartLoadingPanel();
    ctrl.OnPressBackButton();
    // Ended before the check so that the panel's count does not carry over into the next pass.
    if (c.loading) Mgr()->EndLoadingPanel();
    EXPECT_TRUE(pressed.empty());
  }
  BackButtonCtrl empty;
  empty.OnPressBackButton();  // nothing listed: nothing happens
}

TEST_F(BackButtonCtrlTest, DuringASceneTutorialThePressGoesToTheSceneOrTheTopmostTitleWindow) {
  GameLib::StartupSceneHooks::Install(std::make_shared<uitest::TutorialOnScreen>());
  bool window_open = false;
  // The check is shared by the whole class and reads window_open through a reference, so each case
  // can change the answer without setting it again.
  BackButtonCtrl::SetPassWindowOpenCheck([&] { return window_open; });
  TitleWindow lower("lower title window", &pressed), upper("upper title window", &pressed);
  struct Case {
    const char* what;
    bool open, windows_listed;
    const char* expected;
  };
  const Case cases[] = {
      {"no such window open", false, true, "scene"},
      // The upper window need not be the open one: any open window of the kind routes the
      // press to the topmost listed window of the kind.
      {"one open", true, true, "upper title window"},
      {"open, none listed (already answered)", true, false, "scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BackButtonCtrl ctrl;
    ctrl.AddTarget(scene);
    ctrl.AddTarget(a);
    if (c.windows_listed) {
      ctrl.AddTarget(lower);
      ctrl.AddTarget(upper);
    }
    // B is on top in each case but never expected: during the tutorial an ordinary window is
    // passed over, even when the press falls back to the scene at the bottom.
    ctrl.AddTarget(b);
    window_open = c.open;
    pressed.clear();
    ctrl.OnPressBackButton();
    EXPECT_EQ(pressed, std::vector<std::string>{c.expected});
  }
  // The check refers to a local variable of this test and has to be gone before that variable is.
  BackButtonCtrl::SetPassWindowOpenCheck(nullptr);
}

TEST_F(BackButtonCtrlTest, DestroyedComponentTargetsLeaveTheList) {
  engine::SceneObject* obj = engine::CreateObject("Window");
  // Without a log the manager records nothing; it serves here just as a target that is also a
  // component and dies with its object.
  auto* window = obj->AddComponent<uitest::RecordingManager>("window", nullptr);
  BackButtonCtrl ctrl;
  ctrl.AddTarget(scene);
  ctrl.AddTarget(*window);
  engine::Destroy(obj);
  h.Step();
  EXPECT_EQ(ctrl.TargetCount(), 1);
  ctrl.OnPressBackButton();
  EXPECT_EQ(pressed, std::vector<std::string>{"scene"});
}

TEST_F(BackButtonCtrlTest, InterfaceClassEntriesCloseTheSameWayByKeyOrButton) {
  BackButtonCtrl& ctrl = BackKey();
  ctrl.AddTarget(scene);
  int closes = 0;
  const BackButtonAction close{this, "Close", [&] { ++closes; }};
  auto entry = BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  ASSERT_TRUE(entry);
  // Registering the same action twice yields null and no second entry, so one press cannot close
  // twice.
  EXPECT_EQ(BackButtonInterfaceClass::RegisterBackButtonFunc(close), nullptr);
  EXPECT_TRUE(ctrl.CheckAddTarget(*entry));
  entry.reset();  // the list keeps the entry alive

  ctrl.OnPressBackButton();
  EXPECT_EQ(closes, 1);
  // The press also took the entry off the list and out of the registry, leaving the scene alone
  // and the action free to be registered again.
  EXPECT_EQ(ctrl.TargetCount(), 1);
  EXPECT_EQ(BackButtonInterfaceClass::GetRegistered(close), nullptr);

  // By its own button: the registered entry goes the same way.
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  BackButtonInterfaceClass::InvokeBackButtonFunc(close);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(ctrl.TargetCount(), 1);

  // Never registered: the action runs and no list changes.
  int other = 0;
  BackButtonInterfaceClass::InvokeBackButtonFunc({this, "Other", [&] { ++other; }});
  EXPECT_EQ(other, 1);
  EXPECT_EQ(ctrl.TargetCount(), 1);

  // Removing an entry does not run its action, so closes stays at 2. The shared pointer keeps the
  // object alive for the check after it has left the list.
  auto removed = BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  BackButtonInterfaceClass::RemoveInterfaceClass(removed);
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(ctrl.CheckAddTarget(*removed));
  EXPECT_EQ(BackButtonInterfaceClass::GetRegistered(close), nullptr);
}

TEST_F(BackButtonCtrlTest, TheEscapeKeyReachesTheTopTargetOfTheScene) {
  AddScene("shop");
  ASSERT_TRUE(h.LoadScene("shop"));
  ASSERT_TRUE(
      h.StepUntil([&] { return managers["shop"] && managers["shop"]->IsPreparationEnd(); }));
  int window_closes = 0;
  BackButtonInterfaceClass::Create({this, "Window", [&] { ++window_closes; }});

  h.PressBack();
  EXPECT_EQ(window_closes, 1);
  EXPECT_EQ(managers["shop"]->back_presses, 0);
  h.PressBack();
  EXPECT_EQ(managers["shop"]->back_presses, 1);
}

TEST_F(BackButtonCtrlTest, TheErrorPanelsWindowUsesTheBackKeyThroughTheInstalledHooks) {
  const ErrorPanelHooks& hooks = GameLib::ErrorPanelCtrl::Hooks();
  ASSERT_TRUE(hooks.add_back_target && hooks.remove_back_target && hooks.reset_system);
  BackButtonCtrl& ctrl = BackKey();
  ctrl.AddTarget(scene);
  int backs = 0;
  // Only the address matters: it is the key under which the hooks add and remove the window.
  const int window = 0;
  hooks.add_back_target(&window, [&] { ++backs; });
  ctrl.OnPressBackButton();
  EXPECT_EQ(backs, 1);
  hooks.add_back_target(&window, [&] { ++backs; });
  hooks.remove_back_target(&window);
  ctrl.OnPressBackButton();
  EXPECT_EQ(backs, 1);
  // The scene got the last press alone: the first went to the window, and after the removal no
  // entry of the window was left to take the second.
  EXPECT_EQ(pressed, std::vector<std::string>{"scene"});

  engine::SceneObject* made = hooks.create_sys_obj("Prefabs/Common/Indicator");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), Mgr()->GetSystemObject());
}

}  // namespace
