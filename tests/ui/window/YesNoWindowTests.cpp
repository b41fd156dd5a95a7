// Back-to-title and quit windows: answers, visible counts, back key, tutorial routing.
#include <gtest/gtest.h>

#include "assets/install/InstallMgr.h"
#include "core/StartupSceneHooks.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/window/YesNoWindow.h"

namespace uitest {
namespace {

// The scene "home" with a recording manager; windows opened from it.
class YesNoWindowTest : public TouchTest {
 protected:
  void SetUp() override {
    AddScene("home");
    ASSERT_TRUE(h.LoadScene("home"));
    // The scene manager is the first back-key target once its start-up has run; windows
    // open above it.
    ASSERT_TRUE(h.StepUntil([this] { return BackKey().TargetCount() >= 1; }));
  }
  RecordingManager* Manager() { return managers["home"].get(); }
  // The yes button of a window, at its layout point.
  static constexpr engine::Vec2 kYes{569 - 140, 320 - 70};
  // The two buttons mirror each other about the screen centre (569, 320): yes at (429, 250), no at
  // (709, 250).
  static constexpr engine::Vec2 kNo{569 + 140, 320 - 70};
};

TEST_F(YesNoWindowTest, BackKeyAnswersNoAndTheManagerHearsIt) {
  WindowBackToTitle* w = WindowBackToTitle::CreateOpen(Manager());
  ASSERT_TRUE(w);
  // The window is destroyed during the test, so its end is checked through this reference and not
  // through the raw pointer.
  engine::ObjRef<WindowBackToTitle> ref(w);
  EXPECT_TRUE(WindowBackToTitle::IsVisibleWindow());
  h.Step();
  h.PressBack();
  h.Step(3);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(WindowBackToTitle::IsVisibleWindow());
  EXPECT_EQ(Manager()->back_presses, 0);  // the window took the key, not the scene
}

// Visibility is asked of the window type, not of one window, so it has to count: closing b takes
// two open windows to one, and only closing a as well ends it. A plain flag would already be
// cleared by b.
TEST_F(YesNoWindowTest, TwoWindowsStayVisibleUntilBothAnswered) {
  WindowBackToTitle* a = WindowBackToTitle::CreateOpen(Manager());
  WindowBackToTitle* b = WindowBackToTitle::CreateOpen(Manager());
  ASSERT_TRUE(a && b);
  b->Close();
  h.Step(3);
  EXPECT_TRUE(WindowBackToTitle::IsVisibleWindow());
  a->Close();
  h.Step(3);
  EXPECT_FALSE(WindowBackToTitle::IsVisibleWindow());
}

// Neither window is answered or closed, and no frame runs between opening and destroying, so the
// count must also drop on this path. Each type is checked by itself.
TEST_F(YesNoWindowTest, DestroyedBeforeTheAnswerLeavesNoCountBehind) {
  WindowBackToTitle* w = WindowBackToTitle::CreateOpen(Manager());
  WindowCloseApplication* q = WindowCloseApplication::CreateOpen(Manager());
  ASSERT_TRUE(w && q);
  engine::Destroy(w->gameObject());
  engine::Destroy(q->gameObject());
  h.Step(3);
  EXPECT_FALSE(WindowBackToTitle::IsVisibleWindow());
  EXPECT_FALSE(WindowCloseApplication::IsVisibleWindow());
}

TEST_F(YesNoWindowTest, YesWaitsForTheManagerThenRestartsFromTheBootScene) {
  engine::RegisterScene("_common", [this] { h.MakeCamera(); });
  bool allow = false;
  struct Gate : RecordingManager {
    using RecordingManager::RecordingManager;
    bool IsAllowBackButton() override { return *allow; }
    bool* allow = nullptr;
  };
  auto* gate = engine::CreateObject("Gate")->AddComponent<Gate>("gate", nullptr);
  // Set before the window opens, since the gate reads through this pointer whenever it is asked.
  // The test can then change the answer later by writing its local variable.
  gate->allow = &allow;
  GameLib::InstallMgr::GetInstance()->EndInstall();
  WindowBackToTitle* w = WindowBackToTitle::CreateOpen(gate);
  ASSERT_TRUE(w);
  engine::ObjRef<WindowBackToTitle> ref(w);
  h.Step();
  h.TapAt(kYes);
  // Ten frames with the gate shut show that the answer is remembered but not carried out: the
  // window still exists and already reports the return to title.
  h.Step(10);
  EXPECT_TRUE(ref);  // waiting for the manager
  EXPECT_TRUE(ref->IsReturnToTitle());
  allow = true;
  EXPECT_TRUE(h.StepUntil([] { return engine::ActiveSceneName() == "_common"; }));
  EXPECT_FALSE(WindowBackToTitle::IsVisibleWindow());
  EXPECT_EQ(GameLib::InstallMgr::GetInstance()->GetState(), GameLib::InstallMgr::NONE);
}

// The no comes first because the quit request is checked on one engine throughout: after a yes it
// would be set already, and a no could not be shown to leave it alone.
TEST_F(YesNoWindowTest, QuitWindowYesQuitsNoDoesNot) {
  WindowCloseApplication* q = WindowCloseApplication::CreateOpen(Manager());
  ASSERT_TRUE(q);
  h.Step();
  h.TapAt(kNo);
  h.Step(3);
  EXPECT_FALSE(WindowCloseApplication::IsVisibleWindow());
  EXPECT_FALSE(h.engine().quitRequested());
  q = WindowCloseApplication::CreateOpen(Manager());
  h.Step();
  Common::GetFindGameObj(q->gameObject(), "button_yes")->GetComponent<ButtonAction2>()->Action();
  h.Step(3);
  EXPECT_TRUE(h.engine().quitRequested());
}

// The tutorial hooks go in before the scene starts (its start-up reads them).
class YesNoWindowTutorialTest : public YesNoWindowTest {
 protected:
  void SetUp() override {
    GameLib::StartupSceneHooks::Install(std::make_shared<TutorialOnScreen>());
    // The base set-up loads the scene and steps until its manager takes the back key, so hooks
    // installed after this call would come too late.
    YesNoWindowTest::SetUp();
  }
};

// The outcome is the same as without a tutorial: the window closes on the back key and the manager
// counts no press.
TEST_F(YesNoWindowTutorialTest, DuringATutorialTheBackKeyStillReachesTheWindow) {
  WindowBackToTitle* w = WindowBackToTitle::CreateOpen(Manager());
  ASSERT_TRUE(w);
  h.Step();
  h.PressBack();
  h.Step(3);
  EXPECT_FALSE(WindowBackToTitle::IsVisibleWindow());
  EXPECT_EQ(Manager()->back_presses, 0);
}

}  // namespace
}  // namespace uitest
