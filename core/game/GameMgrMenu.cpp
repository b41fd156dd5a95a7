// The persistent menu and footer that the feature scenes share, on a canvas kept across
// scene loads.

#include <utility>

#include "core/GameMgrUI.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/user/UserDataManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace GameLib {

// The canvas is made on first use and handed out again afterwards. A failed attempt leaves the
// handle empty, so the next call tries again; callers must be ready for null.
engine::SceneObject* GameMgr::MenuCanvasObj() {
  if (!_menuCanvasObj) {
    engine::SceneObject* canvas = engine::Instantiate(TEMPLATE_MENU_CANVAS);
    if (!canvas) {
      engine::LogError(std::string("GameMgr: cannot make the menu canvas '") +
                       TEMPLATE_MENU_CANVAS + "'");
      return nullptr;
    }
    engine::DontDestroyOnLoad(canvas);
    _menuCanvasObj = canvas;
  }
  return _menuCanvasObj.get();
}

// The menu is held as a plain component and cast to its interface on each call. The result is null
// while no menu exists, so callers test it first.
MenuInterface* GameMgr::GetMenu() const {
  return dynamic_cast<MenuInterface*>(_menu.get());
}

// May be called again when a menu already exists: the canvas and menu are reused, an open window
// is closed, and Init runs anew. If the canvas or the menu component cannot be had, it returns
// before the menu is touched.
void GameMgr::InitStartMenu() {
  engine::SceneObject* canvas = MenuCanvasObj();
  if (!canvas) return;
  canvas->SetActive(true);
  if (!GetMenu()) {
    engine::SceneObject* menu_obj = engine::Instantiate(TEMPLATE_MENU);
    auto* menu = menu_obj ? menu_obj->GetComponent<MenuInterface>() : nullptr;
    if (!menu) {
      engine::LogError(std::string("GameMgr: '") + TEMPLATE_MENU + "' has no menu component");
      engine::Destroy(menu_obj);
      return;
    }
    menu_obj->SetParent(canvas, false);
    // The interface pointer is cast across to the component base, the form in which the handle
    // stores it; GetMenu makes the opposite cast.
    _menu = dynamic_cast<engine::Component*>(menu);
  } else {
    GetMenu()->CloseWindow();
  }
  MenuInterface* menu = GetMenu();
  _menu->gameObject()->SetActive(false);
  // The menu is given OpenFooter as its callback and the footer is given OpenMenu, so the two
  // reach each other only through this manager. Both callbacks capture this and must not be called
  // once the manager is gone.
  menu->Init(canvas, [this] { OpenFooter(); });
}

// The footer manager is made once, through the installed hook, but Init runs on every successful
// call, so a new footer_type reaches an existing manager too. An unset hook and a hook that
// returns nothing end in the same logged failure.
void GameMgr::InitFooterManager(int footer_type) {
  if (!_footerManager) {
    const auto& make = MenuHooks::Installed().make_footer_manager;
    if (make) _footerManager = make();
    if (!_footerManager) {
      engine::LogError("GameMgr::InitFooterManager: no footer manager is installed");
      return;
    }
  }
  _footerManager->Init(MenuCanvasObj(), footer_type, [this] { OpenMenu(); });
}

// The notification state is updated before the menu is shown and displayed after it. Without a
// menu the call does nothing.
void GameMgr::OpenMenu() {
  MenuInterface* menu = GetMenu();
  if (!menu) return;
  menu->UpdateNotification();
  menu->Show();
  menu->ShowNotification();
}

void GameMgr::OpenFooter() {
  // A scene that opens the menu without a footer has nothing to show again.
  if (!_footerManager) return;
  if (engine::SceneObject* footer = _footerManager->GetNowFooter()) footer->SetActive(true);
}

bool GameMgr::IsFinishInitMenu() const {
  const MenuInterface* menu = GetMenu();
  // No menu counts as finished; otherwise a caller waiting on this in a scene without a menu would
  // wait for ever.
  return !menu || menu->IsFinishInit();
}

void GameMgr::SetActiveMenu(bool active) {
  // Reads the handle itself rather than calling MenuCanvasObj, which would create a canvas just to
  // hide it.
  if (engine::SceneObject* canvas = _menuCanvasObj.get()) canvas->SetActive(active);
}

void GameMgr::StopMenuCoroutine() {
  if (MenuInterface* menu = GetMenu()) menu->StopMyCoroutine();
}

// Release runs while the footer manager still exists, then the handle is emptied. A second call
// therefore does nothing, and InitFooterManager will make a new one.
void GameMgr::ReleaseFooter() {
  if (!_footerManager) return;
  _footerManager->Release();
  _footerManager.reset();
}

void GameMgr::ReleaseMenu() {
  // The footer and the menu's coroutines are ended before the canvas they were set up on is
  // destroyed. StopMenuCoroutine finds the menu through _menu, so that handle has to be cleared
  // after it.
  ReleaseFooter();
  StopMenuCoroutine();
  engine::Destroy(_menuCanvasObj.get());
  _menuCanvasObj.reset();
  _menu.reset();
}

// Marks the data that the menu needs and that is due for fetching. The result is true when at
// least one type was due, even if no marking hook is installed.
bool GameMgr::RequestMenuResponse() {
  using Type = UserDataManager::DataType;
  const auto mgr = UserDataManager::GetInstance();
  const MenuHooks& hooks = MenuHooks::Installed();
  // Missing, or held but due to be fetched again.
  const auto stale = [&](Type type) {
    const auto set = mgr->GetData(type);
    return !set || set->IsExpires();
  };
  // Without the hook the skill mixer counts as closed, and its data is then not requested however
  // old it is.
  const bool skill_mixer_open = hooks.is_skill_mixer_open && hooks.is_skill_mixer_open();
  // The first five types are due when missing or expired, the last three only when missing. The
  // whole table is worked out before the first type is marked, so marking cannot influence the
  // checks.
  const std::pair<Type, bool> marks[] = {
      {Type::VIP, stale(Type::VIP)},
      {Type::SKILL_MIXER, skill_mixer_open && stale(Type::SKILL_MIXER)},
      {Type::VOTE, stale(Type::VOTE)},
      {Type::TEAM_BATTLE, stale(Type::TEAM_BATTLE)},
      {Type::SHOP_BUY, stale(Type::SHOP_BUY)},
      {Type::EXPEDITION, !mgr->Has(Type::EXPEDITION)},
      {Type::CAMPAIGN, !mgr->Has(Type::CAMPAIGN)},
      {Type::DURATION_PASS, !mgr->Has(Type::DURATION_PASS)},
  };
  bool marked = false;
  for (const auto& [type, mark] : marks) {
    if (!mark) continue;
    if (hooks.mark_data_request) hooks.mark_data_request(type);
    marked = true;
  }
  return marked;
}

}  // namespace GameLib
