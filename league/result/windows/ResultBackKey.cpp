/*
 * Ties closing a window to the back key and, where there is one, to its button, and switches the
 * back key on or off.
 */
#include "league/result/windows/ResultBackKey.h"

#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

BackButtonAction ArmClose(engine::SceneObject* root, std::string_view button_path,
                          const void* owner, std::string name, std::function<void()> close) {
  BackButtonAction action{owner, std::move(name), std::move(close)};
  BackButtonInterfaceClass::RegisterBackButtonFunc(action);
  engine::SceneObject* obj = root && !button_path.empty() ? root->Find(button_path) : nullptr;
  if (obj) {
    // The button invokes the registered action instead of calling close directly, so both ways go
    // through one place. An empty path arms the back key alone.
    obj->GetOrAddComponent<ButtonAction>()->SetActionFunction(
        [action] { BackButtonInterfaceClass::InvokeBackButtonFunc(action); });
  }
  return action;
}

void EnableBackKey(bool enable) {
  // Without a game manager or back button control the call does nothing.
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  if (BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr) {
    back->SetEnableBackButton(enable);
  }
}

}  // namespace League2Result
