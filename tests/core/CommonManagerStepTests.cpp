#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/StartupFixture.h"

namespace {

using coretest::CoreTest;

// Logs every step with its frame relative to the first-frame hook.
class StepManager : public CommonManager {
 public:
  explicit StepManager(std::vector<std::string>* log_out, int hold = 0)
      : out(log_out), hold_start_ok(hold), base(engine::Time::frameCount() + 1) {}
  std::vector<std::string>* out;
  int hold_start_ok;  // frames IsStartSceneOK answers false

  void InitScene_System() override {
    base = engine::Time::frameCount();
    Log("InitScene_System");
  }
  void ResetSystem() override { Log("ResetSystem"); }
  void AwakeBefore() override { Log("AwakeBefore"); }
  void AwakeAfter() override { Log("AwakeAfter"); }
  void StartBefore() override { Log("StartBefore"); }
  void StartAfter() override { Log("StartAfter"); }
  void Init() override { Log("Init"); }
  void InitScene() override { Log("InitScene"); }
  bool IsStartSceneOK() override {
    if (hold_start_ok > 0) {
      --hold_start_ok;
      return false;
    }
    return true;
  }
  void StartScene() override { Log("StartScene"); }
  void InitScene_Step2() override { Log("InitScene_Step2"); }
  void StartScene_Step2() override { Log("StartScene_Step2"); }
  void Preparation() override { Log("Preparation"); }
  void PreparationLast() override { Log("PreparationLast"); }
  void UpdateBefore() override { Log("UpdateBefore"); }
  void UpdateAfter() override { Log("UpdateAfter"); }
  void EndSceneTutorial(const std::string& name, int num) override {
    Log("EndSceneTutorial(" + name + "," + std::to_string(num) + ")");
  }

  void Log(const std::string& step) {
    if (out) out->push_back(step + "@" + std::to_string(engine::Time::frameCount() - base));
  }
  int base;
};

// The start-up chain of these scenes needs no server: the install has run and the login
// has completed before.
class StepTest : public coretest::StartupTest {
 protected:
  void SetUp() override { LogInBeforehand(); }
  // Builds a scene with one StepManager, steps `frames` frames, returns the log (UI calls
  // merged in as they happen, relative frames as for the manager).
  std::vector<std::string> Run(const std::string& scene, int hold, int frames) {
    std::vector<std::string> out;
    StepManager* mgr = nullptr;
    log->on_call = [&](const std::string& call) {
      if (mgr && call != "FitCamera") mgr->Log("ui:" + call);
    };
    h.MakeScene(scene, [&] {
      mgr = engine::CreateObject("Manager")->AddComponent<StepManager>(&out, hold);
    });
    h.Step(frames);
    log->on_call = nullptr;
    mgr->out = nullptr;  // the next scene's load still updates this one
    // Only the first two per-frame calls matter.
    std::vector<std::string> trimmed;
    int updates = 0;
    for (const auto& s : out) {
      if (s.rfind("Update", 0) == 0 && ++updates > 2) continue;
      trimmed.push_back(s);
    }
    return trimmed;
  }
};

// The relative frames: the creation hooks run while the scene is built (the frame before the
// first-frame hook); the first scene of a game manager spends one frame on StartupGame.
TEST_F(StepTest, StartUpStepsRunInOrderOnTheirFrames) {
  struct Case {
    const char* label;
    int hold;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"first scene of a manager",
       0,
       {"ResetSystem@-1", "AwakeBefore@-1", "AwakeAfter@-1", "InitScene_System@0", "StartBefore@0",
        "StartAfter@0", "ui:SetLoadStart@1", "Init@2", "ui:AddBackButtonTarget@3", "InitScene@3",
        "StartScene@3", "InitScene_Step2@4", "StartScene_Step2@4", "Preparation@6",
        "PreparationLast@6", "ui:SetLoadEnd@7", "UpdateBefore@8", "UpdateAfter@8"}},
      {"later scene: no StartupGame frame",
       0,
       {"ResetSystem@-1", "AwakeBefore@-1", "AwakeAfter@-1", "InitScene_System@0", "StartBefore@0",
        "StartAfter@0", "ui:SetLoadStart@0", "Init@1", "ui:AddBackButtonTarget@2", "InitScene@2",
        "StartScene@2", "InitScene_Step2@3", "StartScene_Step2@3", "Preparation@5",
        "PreparationLast@5", "ui:SetLoadEnd@6", "UpdateBefore@7", "UpdateAfter@7"}},
      {"IsStartSceneOK holds two frames",
       2,
       {"ResetSystem@-1", "AwakeBefore@-1", "AwakeAfter@-1", "InitScene_System@0", "StartBefore@0",
        "StartAfter@0", "ui:SetLoadStart@0", "Init@1", "ui:AddBackButtonTarget@2", "InitScene@2",
        "StartScene@4", "InitScene_Step2@5", "StartScene_Step2@5", "Preparation@7",
        "PreparationLast@7", "ui:SetLoadEnd@8", "UpdateBefore@9", "UpdateAfter@9"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const auto got = Run("steps" + std::to_string(n++), c.hold, 14);
    EXPECT_EQ(got, c.expected) << c.label;
  }
  EXPECT_TRUE(Mgr()->IsStartupOK()) << "a scene that installs and logs in completes the chain";
}

// A pending scene tutorial: the touch-blocking indicator (transparent mask) from step 8 to 11,
// the tutorial started when its file has loaded, its end reported to the scene.
class PendingTutorial : public GameLib::StartupSceneHooks {
 public:
  bool ShowSceneTutorial() override { return true; }
  bool IsTutorialFileLoadEnd() const override { return loaded; }
  void StartSceneTutorial() override { started = true; }
  bool UpdateSceneTutorial() override { return ++updates == 3; }
  std::string GetUpdateSceneName() const override { return "tutorial_scene"; }
  int GetUpdateSceneNum() const override { return 4; }
  bool loaded = false;
  bool started = false;
  int updates = 0;
};

TEST_F(StepTest, PendingTutorialBlocksTouchesUntilItStarts) {
  auto tutorial = std::make_shared<PendingTutorial>();
  GameLib::StartupSceneHooks::Install(tutorial);
  Mgr()->SetSTARTUP_GAME_FLAG(true);
  std::vector<std::string> out;
  StepManager* mgr = nullptr;
  h.MakeScene("tutorial",
              [&] { mgr = engine::CreateObject("Manager")->AddComponent<StepManager>(&out); });
  h.Step(7);  // through step 8 and 9; step 10 waits for the file
  ASSERT_TRUE(Mgr()->IsLoadingIndicator());
  engine::SceneObject* panel = Mgr()->UI().GetInstanceObject(GameLib::GameMgr::PANEL_KEY_INDCATOR);
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->Find("Mask")->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f)
      << "the scene's indicator blocks touches without darkening";
  h.Step(3);
  EXPECT_FALSE(tutorial->started) << "waits for the tutorial file";
  EXPECT_FALSE(mgr->IsPreparationEnd());
  tutorial->loaded = true;
  h.Step();
  EXPECT_TRUE(tutorial->started);
  EXPECT_TRUE(Mgr()->IsLoadingIndicator()) << "removed in the next frame, with SetLoadEnd";
  h.Step();
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
  EXPECT_TRUE(mgr->IsPreparationEnd());
  h.Step(4);
  EXPECT_EQ(std::count_if(out.begin(), out.end(),
                          [](const std::string& s) {
                            return s.rfind("EndSceneTutorial(tutorial_scene,4)", 0) == 0;
                          }),
            1);
}

// Hooks replaced while a scene starts: the running start-up keeps the ones it began with
// alive (under the address sanitizer a freed hook object would fail here).
TEST_F(StepTest, HooksReplacedDuringTheStartUpStayAliveForIt) {
  auto tutorial = std::make_shared<PendingTutorial>();
  GameLib::StartupSceneHooks::Install(tutorial);
  Mgr()->SetSTARTUP_GAME_FLAG(true);
  std::vector<std::string> out;
  StepManager* mgr = nullptr;
  h.MakeScene("replaced",
              [&] { mgr = engine::CreateObject("Manager")->AddComponent<StepManager>(&out); });
  h.Step(7);
  const std::weak_ptr<PendingTutorial> held = tutorial;
  GameLib::StartupSceneHooks::Install(nullptr);
  tutorial->loaded = true;
  tutorial.reset();
  EXPECT_FALSE(held.expired()) << "the start-up routine holds the hooks it began with";
  h.Step(8);
  EXPECT_TRUE(mgr->IsPreparationEnd());
}

TEST_F(StepTest, InstanceIsTheNewestManagerUntilItsDestroyScene) {
  StepManager* mgr = nullptr;
  h.MakeScene("instance",
              [&] { mgr = engine::CreateObject("M")->AddComponent<StepManager>(nullptr); });
  EXPECT_EQ(CommonManager::Instance(), mgr);
  mgr->DestoryScene();
  EXPECT_EQ(CommonManager::Instance(), nullptr);
  CommonManager::SetManagerObject(mgr);
  engine::DestroyImmediate(mgr->gameObject());
  EXPECT_EQ(CommonManager::Instance(), nullptr) << "a destroyed manager reads as none";
}

}  // namespace
