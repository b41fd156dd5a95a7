// SspTestManager: the scene manager of the test scene that plays one sprite animation.
#pragma once

// Before the scene counts as started it runs the install of downloadable files and the
// after-install process, so animations from downloaded data can be tried. One button starts
// and stops the animation. Template properties: "sspTemplate" (a template path: the
// animation), "playNo", "playCount", "button" (child path of a ButtonAction).

#include <cstdint>
#include <memory>
#include <string>

#include "core/scene/CommonManager.h"
#include "display/anim/SSPUnit.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;

class SspTestManager : public CommonManager {
 public:
  void InitScene() override;
  bool IsStartSceneOK() override { return _install_end; }
  void StartScene() override {}

  // The button's action: stops a playing animation, else plays it from its first frame.
  void Toggle();

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _ssp_obj;
  int32_t _play_no = 0;
  int32_t _play_count = 1;
  engine::ObjRef<ButtonAction> _button;
  std::unique_ptr<SSPUnit> _ssp;
  bool _install_end = false;

 private:
  engine::Routine InstallRoutine();
  std::string _ssp_template;
  std::string _button_path;
};
