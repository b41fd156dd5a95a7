#include "app/HomeScene.h"

#include <memory>

#include "app/TeamSelectScene.h"
#include "engine/io/Log.h"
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

void RegisterHomeScene() {
  RegisterTeamSelectScene();
  RegisterHomeScenes();
}

void InstallHomeHooks() {
  HomeHooks::Install(std::make_shared<AppHomeHooks>());
}

}  // namespace app
