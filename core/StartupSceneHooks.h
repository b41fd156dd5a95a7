#pragma once

// What the scene framework needs of the start-up scenes and tutorials: the scene tutorials
// (SceneTutorialManager), the scene interrupts and the download scene. startup/ links this
// library, so it implements this class and installs it at start-up (StartupSceneHooks::Install).
// Until then the base stands in: no tutorial is pending, no interrupt is queued.

#include <memory>
#include <string>

#include "core/HookSlot.h"
#include "engine/time/Routine.h"

class CommonManager;

namespace SceneInterrupt {

// The interrupts queued for the next scene switch. The game manager makes one through the
// installed hooks; the scene switch runs InterruptCoroutine to its end while the screen is
// covered. The base queues none.
class SceneInterruptController {
 public:
  virtual ~SceneInterruptController() = default;
  virtual bool IsInterrupt() const { return false; }
  virtual engine::Routine InterruptCoroutine();
};

}  // namespace SceneInterrupt

namespace GameLib {

class StartupSceneHooks : public HookSlot<StartupSceneHooks> {
 public:
  virtual ~StartupSceneHooks() = default;

  // --- SceneTutorialManager ---
  // Reads the tutorial list file; run at the end of the after-install work.
  virtual void InitializeSceneTutorials() {}
  // A tutorial is pending for the loaded scene (its file starts loading).
  virtual bool ShowSceneTutorial() { return false; }
  virtual bool ShowSceneTutorialMidstream() { return false; }
  virtual bool IsTutorialFileLoadEnd() const { return false; }
  virtual void StartSceneTutorial() {}
  // True in the frame the tutorial ends.
  virtual bool UpdateSceneTutorial() { return false; }
  virtual std::string GetUpdateSceneName() const { return {}; }
  virtual int GetUpdateSceneNum() const { return 0; }
  virtual bool IsTutorialNow() const { return false; }

  // The download scene's manager (DownLoadSceneManager) does not wait for the start-up chain.
  virtual bool IsDownLoadSceneManager(const CommonManager& /*mgr*/) const { return false; }

  // The game manager's scene-interrupt controller.
  virtual std::unique_ptr<SceneInterrupt::SceneInterruptController> MakeSceneInterruptController() {
    return std::make_unique<SceneInterrupt::SceneInterruptController>();
  }
};

}  // namespace GameLib
