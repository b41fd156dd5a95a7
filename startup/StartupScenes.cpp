#include "startup/StartupScenes.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "startup/caution/CautionManager.h"
#include "startup/download/DownLoadSceneManager.h"
#include "startup/interrupt/InterruptAfterTutorial.h"
#include "startup/title/TitleManager2.h"
#include "startup/tutorial/SceneTutorialManager.h"

namespace {

// The scene's layout with its manager on the root; without the layout (logged) the manager
// runs on an empty object and logs what it misses.
template <class Manager>
void RegisterWithLayout(const char* scene, const char* layout) {
  engine::RegisterScene(scene, [layout] {
    engine::SceneObject* root = engine::Instantiate(layout);
    if (!root) root = engine::CreateObject("CommonManager");
    root->SetName("CommonManager");
    root->AddComponent<Manager>();
  });
}

SceneTutorialManager& Tutorials() {
  return *SceneTutorialManager::GetInstance();
}

}  // namespace

void RegisterStartupScenes() {
  RegisterWithLayout<Title::TitleManager2>(Title::TitleManager2::kSceneName,
                                           Title::TitleManager2::kLayoutTemplate);
  RegisterWithLayout<DownLoadSceneManager>(DownLoadSceneManager::kSceneName,
                                           DownLoadSceneManager::kLayoutTemplate);
  RegisterWithLayout<Caution::CautionManager>(Caution::CautionManager::kSceneName,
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

bool StartupTutorialHooks::IsDownLoadSceneManager(const CommonManager& mgr) const {
  return dynamic_cast<const DownLoadSceneManager*>(&mgr) != nullptr;
}

std::unique_ptr<SceneInterrupt::Interrupt::InterruptBase> StartupTutorialHooks::GenerateInterrupt(
    SceneInterrupt::Interrupt::InterruptGenerator::InterruptType type) {
  using Type = SceneInterrupt::Interrupt::InterruptGenerator::InterruptType;
  if (type == Type::AfterTutorial)
    return std::make_unique<SceneInterrupt::Interrupt::AfterTutorial::InterruptAfterTutorial>();
  return nullptr;
}

void StartupTutorialHooks::ReleaseInterruptAssets(const std::string& assetKey) {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(assetKey);
}
