#pragma once

// What the game manager and the scene managers need of the UI kit. ui/ (pitch_ui) links this
// library, so core cannot include its headers: ui implements this class and installs its maker
// once at start-up (GameMgr::SetUIMaker). Each game manager makes one instance in its
// constructor, so the shared panels and the back-key target list go with the manager at the
// boot reset. Until a maker is installed the base below stands in: no panels, no back-key
// targets, no fitting, no scene switch (every call logs nothing and does nothing).

#include <string>

#include "engine/EngineFwd.h"

class BackButtonCtrl;
class BackButtonInterface;

namespace GameLib {

class GameMgr;

class GameMgrUI {
 public:
  virtual ~GameMgrUI() = default;

  // --- shared panels (OnlyOneObjManager): one template per key, one counted live instance ---
  // The first registration of a key wins.
  virtual void AddOriginalObject(const std::string& /*key*/, const std::string& /*template_path*/) {
  }
  // Adds a user; the first one makes the panel (kept across scene loads). Null for an unknown key.
  virtual engine::SceneObject* CreateObj(const std::string& /*key*/) { return nullptr; }
  virtual void ReleaseObj_fromKey(const std::string& /*key*/) {}
  virtual void ReleaseObj_fromKeyForce(const std::string& /*key*/) {}
  virtual bool IsExistObj(const std::string& /*key*/) const { return false; }
  virtual engine::SceneObject* GetInstanceObject(const std::string& /*key*/) const {
    return nullptr;
  }

  // --- screen-edge filler (PaddingObject) ---
  // Called once by GameMgr::Startup: make the filler with mgr.CreateSysObjFromTemplate.
  virtual void CreatePaddingObject(GameMgr& /*mgr*/) {}
  virtual void SetPaddingSpaceForce(bool /*enable*/) {}

  // --- camera set-up of a scene (GameMgr::SetupCamera) ---
  // The main camera gets the camera utility (CameraUtility) when it has none.
  virtual void AddCameraUtility(engine::Camera& /*main_camera*/) {}
  // Once per camera of the scene: its CameraUtility.Calc when it has one, the filler's
  // UpdatePadding, then every CameraFitStretch and BoxCollider2DFitStretch of the scene.
  virtual void FitCamera(engine::Camera& /*camera*/) {}

  // --- device back key (BackButtonCtrl of this manager) ---
  virtual BackButtonCtrl* GetBackButtonCtrl() { return nullptr; }
  virtual void AddBackButtonTarget(BackButtonInterface& /*target*/) {}
  virtual void OnPressBackButton() {}

  // --- touch feedback (TouchManager on the "Prefabs/Common/Touch" object) ---
  virtual void InitTouch(engine::SceneObject& /*touch_obj*/) {}
  virtual void Touch() {}

  // --- scene switch (FadeManager) ---
  virtual void SetLoadStart() {}
  virtual void SetLoadEnd() {}
  virtual void LoadLevel(const std::string& /*scene*/, float /*a_interval*/,
                         float /*a_interval_out*/, bool /*is_force_top*/) {}
};

}  // namespace GameLib
