// The download scene's next button: ends the mini game, stores its result, goes on to the
// caution scene.
#pragma once

// It adds its own touch button at creation (no press scaling). A press before both install
// steps and the game manager's after-install process have ended does nothing. Template properties:
// "downloding", "progress", "hide1", "hide2" (objects hidden when it is pressed).

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;

class DownLoadingBtn : public engine::Component {
 public:
  static constexpr const char* kNextScene = "caution";

  // Stores the mini game's points and hearts in the user file and loads the caution scene.
  void PushButton();
  static bool IsInstallDone();

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<engine::SceneObject> downloding_obj;
  engine::ObjRef<engine::SceneObject> progress_obj;
  engine::ObjRef<engine::SceneObject> hide_oj_1;
  engine::ObjRef<engine::SceneObject> hide_oj_2;

 private:
  void HideAll();
};

// Placed beside the progress display; does nothing of its own.
class DownLoadProgressManager : public engine::Component {
 public:
  engine::ObjRef<engine::SceneObject> _progrress_object;
};
