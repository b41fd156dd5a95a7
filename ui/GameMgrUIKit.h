// The UI kit's side of the game manager: shared panels, edge filler, camera fitting,
// back key, touch ripple and scene switch behind one GameMgrUI, plus the start-up hook that
// installs it.
#pragma once

// The UI kit's parts of one game manager (see core/GameMgrUI.h): its shared panels, the
// screen-edge filler, the camera fitting of a scene, the back-key controller and the scene
// switch. RegisterUIHooks installs it as the maker of every new game manager's part.

#include "core/GameMgrUI.h"
#include "engine/scene/ObjRef.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/OnlyOneObjManager.h"

class PaddingObject;
class TouchManager;

class GameMgrUIKit : public GameLib::GameMgrUI {
 public:
  // The panels go with the manager, whatever their users.
  ~GameMgrUIKit() override;

  void AddOriginalObject(const std::string& key, const std::string& template_path) override;
  engine::SceneObject* CreateObj(const std::string& key) override;
  void ReleaseObj_fromKey(const std::string& key) override;
  void ReleaseObj_fromKeyForce(const std::string& key) override;
  bool IsExistObj(const std::string& key) const override;
  engine::SceneObject* GetInstanceObject(const std::string& key) const override;

  void CreatePaddingObject(GameLib::GameMgr& mgr) override;
  void SetPaddingSpaceForce(bool enable) override;
  PaddingObject* GetPaddingObject() const { return _padding_obj.get(); }

  void AddCameraUtility(engine::Camera& main_camera) override;
  void FitCamera(engine::Camera& camera) override;

  BackButtonCtrl* GetBackButtonCtrl() override { return &_backButtonCtrl; }
  void AddBackButtonTarget(BackButtonInterface& target) override;
  void OnPressBackButton() override;

  // The touch ripple (ui/touch/TouchManager.cpp).
  void InitTouch(engine::SceneObject& touch_obj) override;
  void Touch() override;
  TouchManager* GetTouchManager() const { return _touch.get(); }

  void SetLoadStart() override;
  void SetLoadEnd() override;
  void LoadLevel(const std::string& scene, float a_interval, float a_interval_out,
                 bool is_force_top) override;

  OnlyOneObjManager& panels() { return _panel_mgr; }

 private:
  OnlyOneObjManager _panel_mgr;
  engine::ObjRef<PaddingObject> _padding_obj;
  BackButtonCtrl _backButtonCtrl;
  engine::ObjRef<TouchManager> _touch;
};

// Makes every new game manager use the UI kit, and gives the request layer's error panels
// the system reset (game manager, then the switch's Reset), system objects and the back key.
// Call once at start-up, before the first scene manager is created (tests call it too).
void RegisterUIHooks();
