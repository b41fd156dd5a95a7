// The scene manager's steps as the UI kit's real scene switch drives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/StartupFixture.h"
#include "ui/GameMgrUIKit.h"
#include "ui/scene/FadeManager.h"

namespace {

using coretest::CoreTest;

// Records its leaving and entering steps as "<scene>:<step>", each poll once per answer.
class SwitchManager : public CommonManager {
 public:
  // hold_pre_end is how many polls of IsPreEndSceneOK answer "not yet" before the first yes.
  SwitchManager(std::string scene, std::vector<std::string>* out, int hold_pre_end)
      : _scene(std::move(scene)), _out(out), _hold_pre_end(hold_pre_end) {}

  void StartPreEndScene() override { Log("StartPreEndScene"); }
  bool IsPreEndSceneOK() override {
    // The comparison uses the value before the decrement: starting from 2, the polls see 2 and 1
    // and wait, and the third sees 0 and agrees.
    const bool ok = _hold_pre_end-- <= 0;
    Log(ok ? "IsPreEndSceneOK" : "IsPreEndSceneOK:wait");
    return ok;
  }
  void StartEndScene() override { Log("StartEndScene"); }
  bool IsEndSceneOK() override {
    Log("IsEndSceneOK");
    return true;
  }
  void DestoryScene() override {
    Log("DestoryScene");
    // The base class still does its own work; the override only adds the log entry ahead of it.
    CommonManager::DestoryScene();
  }
  bool IsStartSceneOK() override {
    // The parameters are part of the entry, so the expected list also proves that they had arrived
    // by the time the new scene was polled.
    Log("IsStartSceneOK(" + GetParamAllStr() + ")");
    return true;
  }
  void PreparationLast() override { Log("PreparationLast"); }
  // Stops logging for a manager that outlives the test's local vector; without it, a later step
  // would write through a dangling pointer.
  void Detach() { _out = nullptr; }

 private:
  void Log(const std::string& step) {
    if (!_out) return;
    const std::string entry = _scene + ":" + step;
    // An entry equal to the last one is dropped, so a poll repeated over many frames shows once:
    // two waiting answers in a row leave a single "IsPreEndSceneOK:wait".
    if (_out->empty() || _out->back() != entry) _out->push_back(entry);
  }
  std::string _scene;
  std::vector<std::string>* _out;
  int _hold_pre_end;
};

class SceneSwitchTest : public coretest::StartupTest {
 protected:
  SceneSwitchTest() { RegisterUIHooks(); }
  void SetUp() override { LogInBeforehand(); }
  // Runs before the base fixture's destructor, so the scene singletons go while the server and the
  // request hooks are still in place.
  ~SceneSwitchTest() override { SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass(); }
};

TEST_F(SceneSwitchTest, LeavingStepsThenTheNewSceneWithItsParameters) {
  std::vector<std::string> out;
  SwitchManager* a = nullptr;
  SwitchManager* b = nullptr;
  // This only registers the builder; b stays null until the switch loads scene_b, hence the null
  // check in the wait below.
  engine::RegisterScene(
      "scene_b", [&] { b = engine::CreateObject("M")->AddComponent<SwitchManager>("b", &out, 0); });
  h.MakeScene("scene_a",
              [&] { a = engine::CreateObject("M")->AddComponent<SwitchManager>("a", &out, 2); });
  // Lets the first scene finish its own start-up, whose entries are then cleared so that the log
  // holds the switch alone.
  ASSERT_TRUE(h.StepUntil([&] { return a->IsPreparationEnd(); }));
  out.clear();
  // The switch registers the managers of the scenes it loads; this one was loaded directly.
  Mgr()->SetActiveCommonMgr(a);

  FadeManager::GetInstance()->LoadLevel("scene_b%1%5", 0.2f, -0.2f, true);
  // Waits for the fade as well as the new manager, since the switch is not over while the fade
  // still runs.
  ASSERT_TRUE(h.StepUntil([&] { return b && b->IsPreparationEnd() && !FadeManager::isFade(); }));
  EXPECT_EQ(engine::ActiveSceneName(), "scene_b");
  EXPECT_EQ(b->GetParamInt(1, -1), 5);
  EXPECT_EQ(CommonManager::Instance(), b);
  EXPECT_EQ(Mgr()->GetActiveCommonMgr(), b);
  const std::vector<std::string> expected = {
      "a:StartPreEndScene", "a:IsPreEndSceneOK:wait", "a:IsPreEndSceneOK",      "a:StartEndScene",
      "a:IsEndSceneOK",     "a:DestoryScene",         "b:IsStartSceneOK(%1%5)", "b:PreparationLast",
  };
  EXPECT_EQ(out, expected);
  // The new scene's manager is still alive here, while the vector it logs to ends with this test
  // body.
  b->Detach();
}

// The device back key reaches the scene manager through the UI kit's controller, once per
// press, and not while the loading panel is up.
TEST_F(SceneSwitchTest, BackKeyReachesTheSceneManager) {
  struct BackManager : CommonManager {
    void BackButtonFuncSub() override { ++presses; }
    int presses = 0;
  };
  BackManager* mgr = nullptr;
  h.MakeScene("back_key", [&] { mgr = engine::CreateObject("M")->AddComponent<BackManager>(); });
  ASSERT_TRUE(h.StepUntil([&] { return mgr->IsPreparationEnd(); }));
  h.PressBack();
  EXPECT_EQ(mgr->presses, 1);
  Mgr()->StartLoadingPanel();
  h.PressBack();
  EXPECT_EQ(mgr->presses, 1) << "dropped while the loading panel is up";
  Mgr()->EndLoadingPanel();
  h.PressBack();
  // The count is 2 and not 3: the press made under the loading panel was dropped for good, not
  // held back and delivered once the panel closed.
  EXPECT_EQ(mgr->presses, 2);
}

}  // namespace
