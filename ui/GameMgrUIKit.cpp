// The UI kit's game-manager part: forwards to the panel manager, filler, fitting components,
// back-key controller and scene switch, and wires the error panels to them at start-up.
#include "ui/GameMgrUIKit.h"

#include "core/game/GameMgr.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/fit/BoxCollider2DFitStretch.h"
#include "ui/fit/CameraFitStretch.h"
#include "ui/fit/CameraUtility.h"
#include "ui/fit/PaddingObject.h"
#include "ui/scene/FadeManager.h"

// The body runs before any member is destroyed, so the panel manager is still whole when it
// releases its panels.
GameMgrUIKit::~GameMgrUIKit() {
  _panel_mgr.ReleaseAll();
}

void GameMgrUIKit::AddOriginalObject(const std::string& key, const std::string& template_path) {
  _panel_mgr.AddOriginalObject(key, template_path);
}

engine::SceneObject* GameMgrUIKit::CreateObj(const std::string& key) {
  return _panel_mgr.CreateObj(key);
}

void GameMgrUIKit::ReleaseObj_fromKey(const std::string& key) {
  _panel_mgr.ReleaseObj_fromKey(key);
}

void GameMgrUIKit::ReleaseObj_fromKeyForce(const std::string& key) {
  _panel_mgr.ReleaseObj_fromKeyForce(key);
}

bool GameMgrUIKit::IsExistObj(const std::string& key) const {
  return _panel_mgr.IsExistObj(key);
}

engine::SceneObject* GameMgrUIKit::GetInstanceObject(const std::string& key) const {
  return _panel_mgr.GetInstanceObject(key);
}

// The manager makes the object from the filler's template and only a handle is kept. When no
// object is made, or it lacks the component, the handle is null and the filler steps of
// SetPaddingSpaceForce and FitCamera are skipped.
void GameMgrUIKit::CreatePaddingObject(GameLib::GameMgr& mgr) {
  engine::SceneObject* obj = mgr.CreateSysObjFromTemplate(PaddingObject::CreatePaddingObject());
  _padding_obj = obj ? obj->GetComponent<PaddingObject>() : nullptr;
}

void GameMgrUIKit::SetPaddingSpaceForce(bool enable) {
  if (PaddingObject* padding = _padding_obj.get()) padding->SetPaddingSpaceForce(enable);
}

// Get-or-add, so a second call for the same camera does not stack another CameraUtility.
void GameMgrUIKit::AddCameraUtility(engine::Camera& main_camera) {
  main_camera.gameObject()->GetOrAddComponent<CameraUtility>();
}

// Only the first step depends on the camera passed in, and a camera without a CameraUtility just
// skips it. The filler and the fitting components are refreshed on every call, the latter found by
// type rather than through the camera.
void GameMgrUIKit::FitCamera(engine::Camera& camera) {
  if (auto* utility = camera.gameObject()->GetComponent<CameraUtility>()) utility->Calc();
  if (PaddingObject* padding = _padding_obj.get()) padding->UpdatePadding();
  for (CameraFitStretch* fit : engine::FindObjectsOfType<CameraFitStretch>())
    fit->Update_FitCamSize();
  for (BoxCollider2DFitStretch* fit : engine::FindObjectsOfType<BoxCollider2DFitStretch>())
    fit->Update_FitColliderSize();
}

void GameMgrUIKit::AddBackButtonTarget(BackButtonInterface& target) {
  _backButtonCtrl.AddTarget(target);
}

void GameMgrUIKit::OnPressBackButton() {
  _backButtonCtrl.OnPressBackButton();
}

void GameMgrUIKit::SetLoadStart() {
  FadeManager::GetInstance()->SetLoadStart();
}

void GameMgrUIKit::SetLoadEnd() {
  FadeManager::GetInstance()->SetLoadEnd();
}

void GameMgrUIKit::LoadLevel(const std::string& scene, float a_interval, float a_interval_out,
                             bool is_force_top) {
  FadeManager::GetInstance()->LoadLevel(scene, a_interval, a_interval_out, is_force_top);
}

namespace {

// The error panels' message window on the back key, keyed by the window.
BackButtonAction ErrorWindowAction(const void* target, std::function<void()> on_back = {}) {
  return BackButtonAction{target, "ErrorPanel", std::move(on_back)};
}

}  // namespace

void RegisterUIHooks() {
  // Installs a factory, not an instance: each call makes a separate kit with its own panels and
  // back-key list.
  GameLib::GameMgr::SetUIMaker([] { return std::make_unique<GameMgrUIKit>(); });
  // The request layer's error panels reach the manager, the switch and the back key here;
  // members installed by others stay.
  ErrorPanelHooks hooks = GameLib::ErrorPanelCtrl::Hooks();
  // The manager is looked up when the hook runs, not captured now, so the hooks can be installed
  // before any manager exists.
  hooks.reset_system = [] {
    GameLib::GameMgr::GetInstance()->ResetSystem();
    FadeManager::GetInstance()->Reset();
  };
  hooks.create_sys_obj = [](std::string_view path) {
    return GameLib::GameMgr::GetInstance()->CreateSysObjFromTemplate(path);
  };
  // While a window has a registered entry, a further add for it makes nothing and its new on_back
  // is dropped. A press forgets the entry, after which the window can be added again.
  hooks.add_back_target = [](const void* target, std::function<void()> on_back) {
    BackButtonInterfaceClass::RegisterBackButtonFunc(ErrorWindowAction(target, std::move(on_back)));
  };
  // A window with no entry gives a null lookup, which RemoveInterfaceClass ignores. For one that
  // is listed, the targets added above it leave the back key too.
  hooks.remove_back_target = [](const void* target) {
    BackButtonInterfaceClass::RemoveInterfaceClass(
        BackButtonInterfaceClass::GetRegistered(ErrorWindowAction(target)));
  };
  // The changes above were made on a local copy; they take effect only once it is handed back
  // here.
  GameLib::ErrorPanelCtrl::SetHooks(std::move(hooks));
}
