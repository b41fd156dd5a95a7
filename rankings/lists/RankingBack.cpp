/*
 * Builds one back action to the hub scene and gives it to both the footer's button and the
 * back-button interface; also sets the footer's message. The footer is looked up again on each
 * call, so no pointer to it is kept.
 */
#include "rankings/lists/RankingBack.h"

#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "home/footers/MenuHiddenFooters.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/scene/FadeManager.h"

namespace Ranking {

MenuHiddenFooterBase* NowFooter() {
  GameLib::FooterManagerInterface* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  return footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr;
}

void InstallBackToHub(const void* owner) {
  BackButtonAction back{owner, "BackToRanking", [] {
                          FadeManager::GetInstance()->LoadLevel(HUB_SCENE, 0.2f, -0.2f, false);
                        }};
  if (MenuHiddenFooterBase* footer = NowFooter()) {
    // The closure copies the action, a local that ends with this function.
    footer->SetReturnActionFunction(
        [back] { BackButtonInterfaceClass::InvokeBackButtonFunc(back); });
    footer->EnableBtnBack();
  }
  // Registered with or without a footer.
  BackButtonInterfaceClass::RegisterBackButtonFunc(back);
}

void SetFooterMessage(const std::string& text) {
  if (MenuHiddenFooterBase* footer = NowFooter()) footer->SetMessageText(text);
}

}  // namespace Ranking
