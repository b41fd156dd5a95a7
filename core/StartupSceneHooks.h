#pragma once

// What the scene framework needs of the start-up scenes and tutorials: the scene tutorials
// (SceneTutorialManager), the scene-interrupt windows and the download scene. startup/ links
// this library, so it implements this class and installs it at start-up
// (StartupSceneHooks::Install). Until then the base stands in: no tutorial is pending and no
// interrupt type has a window.

#include <memory>
#include <string>

#include "core/HookSlot.h"
#include "core/scene/SceneInterruptController.h"
#include "engine/time/Routine.h"

class CommonManager;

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

  // The window of a queued scene-interrupt type (none: the type is skipped), and the release
  // of the assets the windows loaded under the controller's key.
  virtual std::unique_ptr<SceneInterrupt::Interrupt::InterruptBase> GenerateInterrupt(
      SceneInterrupt::Interrupt::InterruptGenerator::InterruptType /*type*/) {
    return nullptr;
  }
  virtual void ReleaseInterruptAssets(const std::string& /*assetKey*/) {}
};

}  // namespace GameLib
