/*
 * Follows the game manager from creation to release and checks what it does in between: resetting
 * start-up and panels, moving the game clock after a pause, passing on touches and the back key,
 * and holding the active scene manager. Tests that need a finished start-up use the start-up
 * fixture and log in beforehand; the others run on the plain core fixture. UI effects are read
 * from the fixture's call log, while engine effects are read from the scene objects.
 */
#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/CommonManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/StartupFixture.h"

namespace {

using coretest::CoreTest;
using coretest::StartupTest;
using GameLib::GameMgr;

// Looks at root objects only, so a child with the same name is not counted.
int CountNamed(const std::string& name) {
  int n = 0;
  for (engine::SceneObject* root : engine::RootObjects()) n += root->name() == name;
  return n;
}

TEST_F(CoreTest, OneManagerUntilFreedThenAFreshOne) {
  // This reference outlives FreeInstance, so the second manager cannot get the same address and
  // the later comparison is meaningful.
  const auto first = Mgr();
  EXPECT_EQ(Mgr(), first);
  EXPECT_EQ(CountNamed("sys:GameMgr"), 1) << "Startup ran once";
  engine::SceneObject* sys = first->GetSystemObject();
  ASSERT_NE(sys, nullptr);
  EXPECT_TRUE(sys->dontDestroyOnLoad());
  for (const char* child :
       {"Loading Camera(Clone)", "SkyBoxCamera(Clone)", "Touch(Clone)", "UI_EventSystem(Clone)"})
    EXPECT_NE(sys->Find(child), nullptr) << child;
  EXPECT_NE(first->GetSystemScenebehaviour(), nullptr);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();

  GameMgr::FreeInstance();
  EXPECT_FALSE(GameMgr::IsCreated());
  h.Step();
  EXPECT_EQ(CountNamed("sys:GameMgr"), 0) << "the system object went with its manager";
  const auto second = Mgr();
  EXPECT_NE(second, first);
  EXPECT_EQ(CountNamed("sys:GameMgr"), 1);
  EXPECT_NE(second->GetSystemObject(), nullptr);
}

TEST_F(StartupTest, ResetSystemRewindsStartUpAndDropsPanelsWhateverTheirUsers) {
  LogInBeforehand();
  const auto mgr = Mgr();
  bool request_layer_reset = false;
  // The callback captures a local by reference and is kept statically, so it must be cleared
  // before the test returns.
  GameMgr::SetRequestLayerReset([&] { request_layer_reset = true; });
  h.MakeScene("reset", [] { engine::CreateObject("M")->AddComponent<CommonManager>(); });
  h.Step(10);
  ASSERT_TRUE(mgr->IsStartupOK());
  // Panels count their users. With two starts, an ordinary release would leave one user, so the
  // reset has to remove the panel regardless.
  mgr->StartIndicatorPanel(0.5f);
  mgr->StartIndicatorPanel(0.5f);
  mgr->StartLoadingPanel();

  mgr->ResetSystem();
  EXPECT_FALSE(mgr->IsStartupOK());
  EXPECT_TRUE(mgr->IsStartupGame());
  EXPECT_FALSE(mgr->IsLoadingIndicator());
  EXPECT_FALSE(mgr->IsLoadingPanel());
  EXPECT_TRUE(request_layer_reset);
  GameMgr::SetRequestLayerReset({});
}

// The game clock moves forward by the time the application was away, never backward.
TEST_F(CoreTest, PauseShiftsTheGameClockByTheTimeAway) {
  const auto mgr = Mgr();
  auto now = engine::Time::UtcNow();
  // The clock reads the local variable by reference, so adding to now moves the device time.
  engine::Time::SetDeviceClock([&] { return now; });
  TimeManager::SetBaseTime("2026-01-01 12:00:00");
  GameLib::GameMgrSceneBehaviour* behaviour = mgr->GetSystemScenebehaviour();
  struct Case {
    const char* label;
    bool pause;
    int away_seconds;
    double expected_shift;
  };
  const Case cases[] = {
      {"90 s away", true, 90, 90.0},
      {"clock set back while away", true, -30, 0.0},
      {"resume without a pause", false, 50, 0.0},
  };
  // Only a pause and resume pair carries device time over to the game clock: 90 s away shifts it
  // by 90, -30 s is held at 0, and 50 s without a pause also gives 0.
  for (const Case& c : cases) {
    const DateTime before = TimeManager::GetNowDateTime();
    if (c.pause) behaviour->OnApplicationPause(true);
    now += std::chrono::seconds(c.away_seconds);
    behaviour->OnApplicationPause(false);
    const double shift = (TimeManager::GetNowDateTime() - before).TotalSeconds();
    EXPECT_NEAR(shift, c.expected_shift, 0.01) << c.label;
    // A flag left set would make the row without a pause count its 50 s.
    EXPECT_FALSE(behaviour->_suspend_time_flg) << c.label;
  }
  engine::Time::SetDeviceClock({});
}

TEST_F(CoreTest, TouchAndBackKeyInOneFrameAreBothDelivered) {
  // The manager and its touch object must exist before the input arrives.
  Mgr();
  h.Step();
  auto& input = h.engine().input();
  input.PointerDown({100, 100});
  input.KeyDown(engine::Key::Escape);
  h.Step();
  EXPECT_EQ(log->Count("Touch"), 1);
  EXPECT_EQ(log->Count("OnPressBackButton"), 1);
  input.PointerUp({100, 100});
  input.KeyUp(engine::Key::Escape);
  h.Step();
  EXPECT_EQ(log->Count("OnPressBackButton"), 1) << "only the frame the key goes down";
}

TEST_F(CoreTest, DefaultBackKeyActionGoesHome) {
  h.MakeScene("back", [] { engine::CreateObject("M")->AddComponent<CommonManager>(); });
  // Calls the action directly, because the recording UI only logs a back press and does not pass
  // it on.
  CommonManager::Instance()->BackButtonFunc();
  EXPECT_EQ(log->Count("LoadLevel(ownerroom)"), 1);
}

TEST_F(CoreTest, ActiveSceneManagerReadsAsNoneOnceDestroyed) {
  const auto mgr = Mgr();
  auto* cm = engine::CreateObject("M")->AddComponent<CommonManager>();
  mgr->SetActiveCommonMgr(cm);
  EXPECT_EQ(mgr->GetActiveCommonMgr(), cm);
  // After this cm dangles, so the getter has to notice the destruction itself.
  engine::DestroyImmediate(cm->gameObject());
  EXPECT_EQ(mgr->GetActiveCommonMgr(), nullptr);
}

}  // namespace
