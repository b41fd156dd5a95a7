#pragma once

// Shared fixture of the UI kit tests: a headless engine on a temp data folder with the UI
// kit installed into every game manager, and a scene manager that records its steps.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/common/CommonScreen.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/fit/CameraUtility.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace uitest {

// A scene manager that records the steps the scene switch drives, with the frame of each.
class RecordingManager : public CommonManager {
 public:
  RecordingManager(std::string name, std::vector<std::string>* log)
      : _name(std::move(name)), _log(log) {
    // These scenes neither install nor log in, so the start-up chain needs no server.
    _install_start = false;
    _check_login = false;
  }

  void StartPreEndScene() override { Note("StartPreEndScene"); }
  bool IsPreEndSceneOK() override { return Held(hold_pre_end); }
  void StartEndScene() override { Note("StartEndScene"); }
  bool IsEndSceneOK() override { return Held(hold_end); }
  void DestoryScene() override {
    Note("DestoryScene");
    CommonManager::DestoryScene();
  }
  void InitScene() override { Note("InitScene"); }
  void PreparationLast() override { Note("PreparationLast"); }
  void BackButtonFuncSub() override {
    Note("BackButtonFuncSub");
    ++back_presses;
  }
  std::string GetBackLinkSceneParamStr() override { return back_link; }

  int hold_pre_end = 0;  // frames IsPreEndSceneOK answers false
  int hold_end = 0;
  int back_presses = 0;
  std::string back_link;

 private:
  bool Held(int& frames) {
    if (frames <= 0) return true;
    --frames;
    return false;
  }
  void Note(const std::string& step) {
    if (!_log || !alpha_at) return;
    _log->push_back(_name + "." + step);
    if (FadeManager* fm = FadeManager::InstanceIfAny()) (*alpha_at)[_log->back()] = fm->fadeAlpha();
  }

 public:
  // The cover's opacity when each step ran, by log entry.
  std::map<std::string, float>* alpha_at = nullptr;

 private:
  std::string _name;
  std::vector<std::string>* _log;
};

class UITest : public ::testing::Test {
 protected:
  UITest() {
    engine::Files::SetDataDir(data.path());
    RegisterUIHooks();
    RegisterUIComponents();
  }
  ~UITest() override {
    FadeManager::InstanceRelease();
    GameLib::GameMgr::FreeInstance();
    SingletonDestroyer::RemoveAllInheritancedClass();
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::SetUIMaker({});
    GameLib::ErrorPanelCtrl::SetHooks({});
    GameLib::StartupSceneHooks::Install(nullptr);
    SceneSwitchHooks::Installed() = {};
    CameraUtility::resolutionScale = -1.0f;
    engine::Files::SetDataDir("");
  }

  std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }
  GameMgrUIKit& Kit() { return static_cast<GameMgrUIKit&>(Mgr()->UI()); }
  BackButtonCtrl& BackKey() { return *Mgr()->GetBackButtonCtrl(); }

  // Registers a scene holding a camera and one recording manager; the manager is reachable
  // through managers[name] once the scene is built.
  void AddScene(const std::string& name) {
    engine::RegisterScene(name, [this, name] {
      h.MakeCamera();
      auto* mgr =
          engine::CreateObject(name + "Manager")->AddComponent<RecordingManager>(name, &log);
      mgr->alpha_at = &alpha_at;
      managers[name] = mgr;
    });
  }

  testsupport::TempFolder data;
  testsupport::Harness h;
  std::vector<std::string> log;
  std::map<std::string, float> alpha_at;
  std::map<std::string, engine::ObjRef<RecordingManager>> managers;
};

// A stand-in for the start-up scene hooks that reports a scene tutorial on screen.
class TutorialOnScreen : public GameLib::StartupSceneHooks {
 public:
  bool IsTutorialNow() const override { return true; }
};

}  // namespace uitest
