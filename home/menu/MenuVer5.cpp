/*
 * Joins the menu's parts into one panel and switches it between feature scenes and the home. Init
 * finds the parts, sets up the data and starts the footer's routine, and leaves the menu in
 * feature-scene mode; the home then calls InitOwnerRoomSetting, which adds the banners and takes
 * away the back button. The flag _is_ownerroom decides whether Show raises the panel and takes the
 * back key, and whether the banners count towards being ready. Long set-up runs on the system
 * scene behaviour when there is one, so stopping it has to go there too.
 */
#include "home/menu/MenuVer5.h"

#include <vector>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserData.h"
#include "engine/draw/components/Canvas.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuNotification.h"
#include "home/menu/MenuOther.h"
#include "home/menu/MenuOwnerInfo.h"
#include "home/menu/banners/MenuBanner.h"
#include "home/menu/windows/MenuWindowBanner.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "navi/navi/NaviChara.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction2.h"
#include "ui/window/DialogLayer.h"

PITCH_REGISTER_COMPONENT(MenuVer5)

namespace {

constexpr const char* kFooterRoutine = "MenuFooterInit";
constexpr const char* kBannerRoutine = "MenuBannerInit";

// With `add_missing` the component is attached when the template has only the bare object. A
// missing object is logged and gives null, which is why the callers test each part before use.
template <class T>
T* PartOn(engine::SceneObject* root, std::string_view path, bool add_missing) {
  engine::SceneObject* obj = root->Find(path);
  if (!obj) {
    engine::LogError("MenuVer5: no \"" + std::string(path) + "\" under '" + root->Path() + "'");
    return nullptr;
  }
  T* part = obj->GetComponent<T>();
  if (!part && add_missing) part = obj->AddComponent<T>();
  return part;
}

BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
}

}  // namespace

MenuVer5* MenuVer5::Find() {
  // The game manager knows the menu only by its interface, so the cast also gives null for a menu
  // of another class.
  return dynamic_cast<MenuVer5*>(GameLib::GameMgr::GetInstance()->GetMenu());
}

void MenuVer5::FindParts() {
  if (_found) return;
  _found = true;
  engine::SceneObject* root = gameObject();
  // Read before the menu is first raised, since raising moves z and Lower needs the original
  // depth. Before this lookup _rest_z is 0, so Init has to come before Show.
  _rest_z = root->localPosition().z;
  _canvas = root->GetComponent<engine::Canvas>();
  _btnBack = PartOn<ButtonAction2>(root, "black", false);
  _windowParent = root->Find("SubMenu");
  _ownerInfo = PartOn<MenuOwnerInfo>(root, "Header", true);
  _menuNotification = PartOn<MenuNotification>(root, "MenuNotification", true);
  _menuFooter = PartOn<MenuFooter>(root, "MenuFooter", true);
  _menuOther = PartOn<MenuOther>(root, "Other", true);
  _menuBanner = PartOn<MenuBanner>(root, "MenuBanner", true);
  // The banner area stays hidden until the home asks for it.
  if (_menuBanner) _menuBanner->gameObject()->SetActive(false);
  _btnBigBanner = PartOn<ButtonAction2>(root, "_btnBigBanner", false);
  if (_btnBigBanner) _btnBigBanner->gameObject()->SetActive(false);
}

void MenuVer5::SetBackButtonShown(bool shown) {
  if (_btnBack) _btnBack->gameObject()->SetActive(shown);
}

void MenuVer5::Init(engine::SceneObject* /*parent*/, std::function<void()> close_action) {
  FindParts();
  _closeMenuFunc = std::move(close_action);
  // The data comes before the parts: they are handed this menu and can read the data through it.
  _menuDataManager.Init(TimeManager::GetNowDateTime());
  SetBackButtonShown(true);
  if (_btnBack) _btnBack->SetActionFunction([this] { CloseMenu(); });
  if (_ownerInfo) _ownerInfo->Init();
  if (_menuNotification) _menuNotification->Init(this);
  if (_windowParent) _windowParent->SetActive(false);
  if (_menuFooter) {
    // The routine's host is the system behaviour, or the footer itself when there is none.
    auto* system = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
    auto routine = _menuFooter->InitCoroutine(this, _windowParent.get(), [this] { CloseMenu(); });
    if (system)
      system->StartRoutine(std::move(routine), kFooterRoutine);
    else
      _menuFooter->StartRoutine(std::move(routine), kFooterRoutine);
  }
  if (_menuOther) _menuOther->Init(this);
  _helpUrl.clear();
  // Each Init ends outside the home mode, so the home has to call InitOwnerRoomSetting afterwards.
  ResetOwnerRoomSetting();
  if (_btnBigBanner) _btnBigBanner->gameObject()->SetActive(false);
}

bool MenuVer5::IsFinishInit() const {
  // A missing footer or banner part counts as ready, or the wait would never end. The banner is
  // asked only in the home, the one place its routine is started.
  return (!_menuFooter || _menuFooter->IsFinishInit()) && _menuDataManager.IsFinishInit() &&
         (!_is_ownerroom || !_menuBanner || _menuBanner->IsFinishInit());
}

void MenuVer5::CloseWindow() {
  engine::SceneObject* parent = _windowParent.get();
  if (!parent) return;
  // The children are gathered first and destroyed afterwards, so the list is not changed while it
  // is being walked. The "black" child is kept.
  std::vector<engine::SceneObject*> doomed;
  for (engine::SceneObject* child : parent->children()) {
    if (child->name() != "black") doomed.push_back(child);
  }
  for (engine::SceneObject* child : doomed) engine::Destroy(child);
}

void MenuVer5::Show() {
  gameObject()->SetActive(true);
  // In the home the menu is part of the scene: it takes no back key and is not raised.
  if (_is_ownerroom) return;
  BackKey()->AddTarget(*this);
  // Lowering first puts the panel back at its template depth, so showing a menu that is already
  // raised starts from the same place and the shifts do not add up.
  Lower();
  DialogLayer::Raise(gameObject());
}

void MenuVer5::Lower() {
  engine::SceneObject* root = gameObject();
  DialogLayer::Lower(root, engine::Layers::NameToLayer("Default"));
  const engine::Vec3 at = root->localPosition();
  // Only z is restored; x and y stay where they are now.
  root->SetLocalPosition({at.x, at.y, _rest_z});
}

void MenuVer5::CloseMenu() {
  // The panel is already hidden when the callback runs, and it leaves the back key's targets after
  // that.
  gameObject()->SetActive(false);
  if (_closeMenuFunc) _closeMenuFunc();
  BackKey()->RemoveTarget(*this);
}

void MenuVer5::StopMyCoroutine() {
  if (auto* system = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour())
    system->StopRoutine(kFooterRoutine);
  CloseBannerArea();
  if (_menuNotification) _menuNotification->StopMyCoroutine();
}

void MenuVer5::UpdateNotification() {
  if (_menuNotification) _menuNotification->UpdateNotification();
  if (_menuFooter) _menuFooter->UpdateNotification();
}

void MenuVer5::ShowNotification() {
  if (_menuNotification) _menuNotification->ShowNotification();
}

void MenuVer5::InitOwnerRoomSetting(OwnerRoomVer5::OwnerRoomVer5Manager* home) {
  _is_ownerroom = true;
  // The menu may arrive here still raised over a feature scene, and the home draws it with its own
  // camera.
  Lower();
  SetBackButtonShown(false);
  if (_menuOther) _menuOther->InitOwnerRoomSetting(home);
  if (_menuFooter) {
    _menuFooter->InitOwnerRoomSetting();
    // Empty functions replace the ones from ResetOwnerRoomSetting, which would bring the back
    // button back whenever a footer window closes.
    _menuFooter->SetOpenWindowFunc([] {});
    _menuFooter->SetCloseWindowFunc([] {});
  }
  if (!home) return;
  const auto& response = home->GetResponceData();
  // Both tables are built before the banner routine is created and before HasBigBanners is asked,
  // as the latter reads the big banner table.
  _menuDataManager.CreateBannerData(response._pageUrl);
  _menuDataManager.CreateBigBannerData(response._pageUrl, response._bigBannerIdList);
  if (_menuBanner) {
    // Entering the home again would otherwise leave the earlier routine and its banners beside the
    // new ones.
    CloseBannerArea();
    _menuBanner->gameObject()->SetActive(true);
    auto routine =
        _menuBanner->InitCoroutine(this, {response._bannerIdList, response._webControllBannerId});
    if (auto* system = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour())
      system->StartRoutine(std::move(routine), kBannerRoutine);
    else
      _menuBanner->StartRoutine(std::move(routine), kBannerRoutine);
  }
  if (!_btnBigBanner) return;
  _btnBigBanner->gameObject()->SetActive(HasBigBanners());
  // The button belongs to the menu and can outlast the home, so the callback holds a reference it
  // can test.
  engine::ObjRef<OwnerRoomVer5::OwnerRoomVer5Manager> owner = home;
  _btnBigBanner->SetActionFunction([this, owner] {
    if (owner && owner->GetNaviChara()) NaviChara::StopNaviVoice();
    OpenMenuWindowBanner();
  });
}

bool MenuVer5::HasBigBanners() const {
  const BigBannerDataMManager* table = _menuDataManager.GetBigBannerDataMManager();
  // The table can be null, which counts as having no banners.
  return table && table->GetCount() >= 1;
}

void MenuVer5::OpenMenuWindowBanner(std::function<void()> close) {
  UserData::GetBigBannerData().Look();
  // The parent is switched on for the window and off again by its close callback. If no window
  // comes back it is switched off at once, and `close` is not called.
  if (_windowParent) _windowParent->SetActive(true);
  MenuWindowBase* window =
      MenuWindowBase::CreateOpenWindow(this, _windowParent.get(), MenuWindowBanner::resourcesPath);
  if (!window) {
    if (_windowParent) _windowParent->SetActive(false);
    return;
  }
  // The callback holds a reference to the parent, not a bare pointer, because it runs later, when
  // the parent may be gone.
  engine::ObjRef<engine::SceneObject> parent = _windowParent.get();
  window->AddCloseBtnFunc([parent, close = std::move(close)] {
    if (parent) parent->SetActive(false);
    if (close) close();
  });
}

void MenuVer5::ResetOwnerRoomSetting() {
  _is_ownerroom = false;
  SetBackButtonShown(true);
  if (_menuFooter) {
    // Outside the home the back button gives way while a footer window is open and returns when it
    // closes.
    _menuFooter->SetOpenWindowFunc([this] { SetBackButtonShown(false); });
    _menuFooter->SetCloseWindowFunc([this] { SetBackButtonShown(true); });
    _menuFooter->ResetOwnerRoomSetting();
  }
  CloseBannerArea();
  if (_menuOther) _menuOther->SetActiveOwnerRoomBtn(false);
}

void MenuVer5::CloseBannerArea() {
  if (!_menuBanner) return;
  // The routine may have been started on either host, so it is stopped on both. That comes before
  // the clearing, or a routine still running could fill the area again.
  if (auto* system = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour())
    system->StopRoutine(kBannerRoutine);
  _menuBanner->StopRoutine(kBannerRoutine);
  _menuBanner->StopMyCoroutine();
  _menuBanner->ClearBanner();
  _menuBanner->gameObject()->SetActive(false);
}

void MenuVer5::SwitchWindowDraw(bool is_draw) {
  // The banners are switched only in the home, as elsewhere they have to stay hidden even when the
  // rest is shown again. The big banner button also needs something to show.
  if (_is_ownerroom) {
    if (_menuBanner) _menuBanner->gameObject()->SetActive(is_draw);
    if (_btnBigBanner && HasBigBanners()) _btnBigBanner->gameObject()->SetActive(is_draw);
  }
  // The "Other" panel is left out on purpose: it holds the button that brings the interface back.
  // The casts give the three parts one common type, and a missing part stays null and is skipped.
  for (engine::Component* part : {static_cast<engine::Component*>(_menuFooter.get()),
                                  static_cast<engine::Component*>(_menuNotification.get()),
                                  static_cast<engine::Component*>(_ownerInfo.get())}) {
    if (part) part->gameObject()->SetActive(is_draw);
  }
}

void MenuVer5::OpenInfomation(std::function<void()> close) {
  // Without the "Other" panel nothing opens and `close` is not run.
  if (_menuOther) _menuOther->OpenInfomation(std::move(close));
}

int MenuVer5::GetCanvasOrderInLayer() const {
  return _canvas ? _canvas->sortingOrder() : 0;
}
