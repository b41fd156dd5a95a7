#pragma once

// The download scene "downloading" until the real one with its size confirmation, progress
// display and mini game exists: the least of DownLoadSceneManager that lets the install run.

#include "app/HomeScene.h"
#include "core/StartupSceneHooks.h"
#include "core/scene/CommonManager.h"

namespace app {

inline constexpr const char* kDownloadScene = "downloading";
// The scene after the download. The caution scene, which comes between and leads to the home
// scene, does not exist yet: the download goes to the home scene directly.
inline constexpr const char* kAfterDownloadScene = kHomeScene;

// Runs with the install on and the login off; its steps start while the start-up chain still
// runs (DownLoadSceneHooks tells the scene framework so). Each frame it follows the install:
// once the file lists are compared it gives the player's consent to the download at once (the
// size confirmation's OK), then it waits for the download and the after-install work and goes
// on. The labelled placeholder screen shows the files downloaded so far.
class DownLoadSceneManager : public CommonManager {
 public:
  enum class DOWNLOAD_STATE { FIRST = 0, SECOND = 1, END = 2 };

  DownLoadSceneManager();
  void AwakeAfter() override;
  void UpdateAfter() override;

  DOWNLOAD_STATE State() const { return _state; }

 private:
  void StartInstall();
  void AfterInstall();
  void ShowProgress();

  engine::SceneObject* _screen = nullptr;
  DOWNLOAD_STATE _state = DOWNLOAD_STATE::FIRST;
  bool _isProcessEnd = false;
};

// What the scene framework asks of the start-up scenes, answered for the placeholders: the
// download scene does not wait for the start-up chain. No scene tutorials exist yet.
class DownLoadSceneHooks : public GameLib::StartupSceneHooks {
 public:
  bool IsDownLoadSceneManager(const CommonManager& mgr) const override {
    return dynamic_cast<const DownLoadSceneManager*>(&mgr) != nullptr;
  }
};

// Registers the scene "downloading" on the current Engine.
void RegisterDownLoadScene();

}  // namespace app
