#pragma once

// A request scene with a background: its first step starts the scene's request, its second
// loads the background under the scene's asset key beside the scene's own resources, and it
// starts once both are in. The players book and the vote scene share these steps.

#include <string>

#include "core/scene/RequestSceneManager.h"
#include "engine/time/Routine.h"

class BgRequestSceneManager : public RequestSceneManager {
 public:
  void InitScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  // Also drops what was loaded under the asset key.
  void DestoryScene() override;

 protected:
  explicit BgRequestSceneManager(std::string asset_key) : _asset_key(std::move(asset_key)) {}

  // Reads the first request; sets `_loaded` when done.
  virtual engine::Routine GetDataCoroutine() = 0;
  // Makes the scene's rows; sets `_loaded` when done.
  virtual engine::Routine LoadResourceCoroutine() = 0;
  // Fills the scene once everything is in.
  virtual void ParamInit() = 0;

 private:
  std::string _asset_key;
};
