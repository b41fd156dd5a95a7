#pragma once

// The scout screen "scout_ver5": the scene steps around its controller.

#include <functional>
#include <memory>

#include "core/scene/CommonManager.h"
#include "scout/menu/screen/GachaVer5Controll.h"

class GachaVer5Manager : public CommonManager {
 public:
  static constexpr const char* ASSET_KEY = "GachaVer5Manager";
  static constexpr const char* kSceneName = "scout_ver5";
  static constexpr const char* kLayoutTemplate = "Prefabs/GachaVer5/GachaVer5Scene";
  // The footer of the scout screen (the players book's kind).
  static constexpr int kFooterType = 3;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void UpdateAfter() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;
  void SetBackButtonAction(std::function<void()> action) { _backButtonAction = std::move(action); }

  GachaVer5Controll* Controll() const { return _gachaVer5Controll.get(); }

 private:
  std::unique_ptr<GachaVer5Controll> _gachaVer5Controll;
  std::function<void()> _backButtonAction;
};

// The scene's objects: the layout with the manager on its root (an empty root, logged, when
// the layout is missing).
GachaVer5Manager* CreateGachaVer5Scene();
// Registers "scout_ver5" and the older "scout" with their layouts.
void RegisterScoutMenuScenes();
