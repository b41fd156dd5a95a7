/*
 * Connects the start-up screens to the scene framework. Scene registration pairs a scene name and
 * a layout template with the manager class that runs it, and the hooks pass the framework's
 * tutorial questions straight on to the one SceneTutorialManager. The hooks object holds no state
 * of its own, so answers reflect the tutorial manager at the moment of the call.
 */
#include "startup/StartupScenes.h"

#include "assets/load/GameAssetMgr.h"
#include "home/ManagerScene.h"
#include "startup/caution/CautionManager.h"
#include "startup/download/DownLoadSceneManager.h"
#include "startup/interrupt/InterruptAfterTutorial.h"
#include "startup/title/TitleManager2.h"
#include "startup/tutorial/SceneTutorialManager.h"

namespace {

// Dereferences the instance without a test, so the tutorial manager must exist whenever a hook is
// called.
SceneTutorialManager& Tutorials() {
  return *SceneTutorialManager::GetInstance();
}

}  // namespace

// Names come from the managers' own constants, which scene changes use too: the download scene's
// kNextScene is "caution" and has to match CautionManager::kSceneName.
void RegisterStartupScenes() {
  RegisterManagerScene<Title::TitleManager2>(Title::TitleManager2::kSceneName,
                                             Title::TitleManager2::kLayoutTemplate);
  RegisterManagerScene<DownLoadSceneManager>(DownLoadSceneManager::kSceneName,
                                             DownLoadSceneManager::kLayoutTemplate);
  RegisterManagerScene<Caution::CautionManager>(Caution::CautionManager::kSceneName,
                                                Caution::CautionManager::kLayoutTemplate);
}

void StartupTutorialHooks::InitializeSceneTutorials() {
  Tutorials().Initialize();
}

bool StartupTutorialHooks::ShowSceneTutorial() {
  return Tutorials().ShowSceneTutorial();
}

bool StartupTutorialHooks::ShowSceneTutorialMidstream() {
  return Tutorials().ShowSceneTutorialMidstream();
}

bool StartupTutorialHooks::IsTutorialFileLoadEnd() const {
  return Tutorials().IsTutorialFileLoadEnd();
}

void StartupTutorialHooks::StartSceneTutorial() {
  Tutorials().StartSceneTutorial();
}

bool StartupTutorialHooks::UpdateSceneTutorial() {
  return Tutorials().UpdateSceneTutorial();
}

std::string StartupTutorialHooks::GetUpdateSceneName() const {
  return Tutorials().GetUpdateSceneName();
}

int StartupTutorialHooks::GetUpdateSceneNum() const {
  return Tutorials().GetUpdateSceneNum();
}

bool StartupTutorialHooks::IsTutorialNow() const {
  return Tutorials().IsTutorialNow();
}

// The cast looks at the real type of the manager, so a class derived from DownLoadSceneManager
// counts as well.
bool StartupTutorialHooks::IsDownLoadSceneManager(const CommonManager& mgr) const {
  return dynamic_cast<const DownLoadSceneManager*>(&mgr) != nullptr;
}

std::unique_ptr<SceneInterrupt::Interrupt::InterruptBase> StartupTutorialHooks::GenerateInterrupt(
    SceneInterrupt::Interrupt::InterruptGenerator::InterruptType type) {
  using Type = SceneInterrupt::Interrupt::InterruptGenerator::InterruptType;
  // AfterTutorial is the one type made here; for other values the caller gets null and must be
  // ready for it.
  if (type == Type::AfterTutorial)
    return std::make_unique<SceneInterrupt::Interrupt::AfterTutorial::InterruptAfterTutorial>();
  return nullptr;
}

void StartupTutorialHooks::ReleaseInterruptAssets(const std::string& assetKey) {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(assetKey);
}
