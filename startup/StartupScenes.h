// The start-up scenes and what the scene framework asks of them.
#pragma once

// RegisterStartupScenes registers "title", "downloading" and "caution" on the current Engine,
// each building its layout and adding its manager. StartupTutorialHooks answers the scene
// framework's calls with the scene tutorials (SceneTutorialManager) and names the download
// scene as the one whose steps start beside the start-up chain, makes the after-tutorial
// guide for its interrupt type and drops what the interrupt windows loaded; the app installs
// it with
// GameLib::StartupSceneHooks::Install.

#include <string>

#include "core/StartupSceneHooks.h"

void RegisterStartupScenes();

class StartupTutorialHooks : public GameLib::StartupSceneHooks {
 public:
  void InitializeSceneTutorials() override;
  bool ShowSceneTutorial() override;
  bool ShowSceneTutorialMidstream() override;
  bool IsTutorialFileLoadEnd() const override;
  void StartSceneTutorial() override;
  bool UpdateSceneTutorial() override;
  std::string GetUpdateSceneName() const override;
  int GetUpdateSceneNum() const override;
  bool IsTutorialNow() const override;
  bool IsDownLoadSceneManager(const CommonManager& mgr) const override;
  std::unique_ptr<SceneInterrupt::Interrupt::InterruptBase> GenerateInterrupt(
      SceneInterrupt::Interrupt::InterruptGenerator::InterruptType type) override;
  void ReleaseInterruptAssets(const std::string& assetKey) override;
};
