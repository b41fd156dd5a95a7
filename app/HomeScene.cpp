#include "app/HomeScene.h"

#include <memory>

#include "app/TeamSelectScene.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "home/HomeHooks.h"
#include "home/HomeScenes.h"
#include "home/menu/MenuFooter.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/scene/FadeManager.h"

namespace app {

namespace {

class AppHomeHooks : public HomeHooks {
 public:
  bool IsTutorialListed(const std::string& scene) const override {
    const auto& list = SceneTutorialManager::GetInstance()->GetSceneList();
    return list && list->contains(scene);
  }
  void KeepSceneTutorialUnseen() override {
    SceneTutorialManager::GetInstance()->SetUpdateFlg(false);
  }
  // The next scene's menu set-up hides the window parent the footer showed.
  bool OpenMenuWindow(const std::string& window, MenuVer5& /*menu*/) override {
    if (window != MenuFooter::kWindowTeam) return false;
    FadeManager::GetInstance()->LoadLevel(kTeamEditScene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
    return true;
  }
};

}  // namespace

bool IsHomeAtRest() {
  const CommonManager* home = CommonManager::Instance();
  return engine::ActiveSceneName() == kHomeSceneV5 && !FadeManager::isFade() &&
         GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->IsStartupOK() && home &&
         home->IsPreparationEnd();
}

void RegisterHomeScene() {
  RegisterTeamSelectScene();
  RegisterHomeScenes();
}

void InstallHomeHooks() {
  HomeHooks::Install(std::make_shared<AppHomeHooks>());
}

}  // namespace app
