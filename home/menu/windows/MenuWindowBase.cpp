/*
 * Turns a template into a running window and follows it until it is destroyed. CreateOpenWindow
 * calls Init, places the object and starts OpenAndWatch, which steps the opening and then polls
 * _isClose. Close does not destroy anything itself: it leaves the back key, runs the close
 * functions and sets the flag, and the routine does the rest.
 */
#include "home/menu/windows/MenuWindowBase.h"

#include <string>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "home/menu/MenuVer5.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/window/DialogLayer.h"

namespace {

BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
}

}  // namespace

MenuWindowBase* MenuWindowBase::CreateOpenWindow(MenuVer5* menu, engine::SceneObject* parent,
                                                 std::string_view resources_path) {
  engine::SceneObject* obj = engine::Instantiate(resources_path);
  if (!obj) {
    engine::LogError("MenuWindowBase: no window template \"" + std::string(resources_path) + "\"");
    return nullptr;
  }
  auto* window = obj->GetComponent<MenuWindowBase>();
  if (!window) {
    engine::LogError("MenuWindowBase: \"" + std::string(resources_path) + "\" carries no window");
    engine::Destroy(obj);
    return nullptr;
  }
  // Set-up comes before parenting, so an Init override must not rely on the window's final parent
  // or position.
  window->Init(menu);
  obj->SetParent(parent, false);
  // A parent at local z -5 puts the window at local z -6; with no parent it sits at -1.
  const float z = parent ? parent->localPosition().z : 0.0f;
  obj->SetLocalPosition({0.0f, 0.0f, z - 1.0f});
  DialogLayer::Raise(obj);
  auto routine = OpenAndWatch(engine::ObjRef<MenuWindowBase>(window));
  if (auto* system = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour())
    system->StartRoutine(std::move(routine));
  else
    window->StartRoutine(std::move(routine));
  return window;
}

engine::Routine MenuWindowBase::OpenAndWatch(engine::ObjRef<MenuWindowBase> window) {
  // The opening is stepped by hand so that a window destroyed meanwhile ends it unresumed.
  engine::Routine open = window->OpenCoroutine();
  while (window && open.Step()) co_await engine::NextFrame{};
  while (window) {
    // The flag is sampled before the wait, so a closed window lives one more frame. It is tested
    // again afterwards because something else may have destroyed it meanwhile.
    const bool closed = window->_isClose;
    co_await engine::NextFrame{};
    if (!closed) continue;
    if (window) engine::Destroy(window->gameObject());
    co_return;
  }
}

void MenuWindowBase::InitBtnChildrenImage(ButtonAction2& button) {
  for (engine::UIImage* image : button.gameObject()->GetComponentsInChildren<engine::UIImage>())
    button.AddImage(image);
}

void MenuWindowBase::Init(MenuVer5* menu) {
  // Stored first because overrides of Init() read menu().
  _menu = menu;
  Init();
  BackKey()->AddTarget(*this);
}

engine::Routine MenuWindowBase::OpenCoroutine() {
  co_await engine::NextFrame{};
}

void MenuWindowBase::AddCloseBtnFunc(DelegateFunc func) {
  AddUnique(_closeFuncList, std::move(func));
}

void MenuWindowBase::Close() {
  BackKey()->RemoveTarget(*this);
  RunEach(_closeFuncList);
  // Set last: a close function that asks IsClose still gets false.
  _isClose = true;
}

ButtonAction2* MenuWindowBase::FindButton(engine::SceneObject* root, std::string_view name) {
  engine::SceneObject* obj = root ? root->FindDeep(name) : nullptr;
  ButtonAction2* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
  if (!button)
    engine::LogError("MenuWindowBase: no button \"" + std::string(name) + "\" under '" +
                     (root ? root->Path() : std::string("(none)")) + "'");
  return button;
}

ButtonAction2* MenuWindowBase::BindReturnButton() {
  ButtonAction2* button = FindButton(gameObject(), "return");
  // Without the button the window can still be closed by the back key.
  if (button) button->SetActionFunction(DelegateFunc(this, "Close", [this] { Close(); }));
  return button;
}
