/*
 * Wires the yes, no and return buttons of the back-to-title prompt at Init; a missing yes or no
 * button is skipped and the others still work.
 */
#include "home/menu/windows/MenuWindowTitle.h"

#include "assets/install/InstallMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "home/menu/windows/MenuWindowSceneButtons.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(MenuWindowTitle)

void MenuWindowTitle::Init() {
  gameObject()->SetActive(true);
  engine::SceneObject* window = gameObject()->Find("window");
  _btnYes = FindButton(window, "button_yes");
  _btnNo = FindButton(window, "button_no");
  if (_btnYes) {
    _btnYes->SetActionFunction([] {
      // The install manager is reset before the fade to the boot scene is requested. The action
      // captures nothing, so it doesn't depend on this window.
      GameLib::InstallMgr::GetInstance()->onLoadReset();
      MenuWindowButtons::LoadScene(FadeManager::kBootScene);
    });
    InitBtnChildrenImage(*_btnYes);
  }
  if (_btnNo) {
    _btnNo->SetActionFunction(DelegateFunc(this, "Close", [this] { Close(); }));
    InitBtnChildrenImage(*_btnNo);
  }
  _btnReturn = BindReturnButton();
}
