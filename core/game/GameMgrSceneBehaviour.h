#pragma once

// The persistent behaviour on the game manager's system object. Routines that must survive a
// scene switch run on it; it passes taps to the touch feedback and each press of the back key
// to the back-key controller, and keeps the game clock right across an application pause.

#include <chrono>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace GameLib {

class GameMgr;

class GameMgrSceneBehaviour : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_TOUCH = "Prefabs/Common/Touch";
  static constexpr const char* TEMPLATE_UI_EVENT_SYSTEM = "Prefabs/Common/UI_EventSystem";

  // Makes the touch object and the user-interface event object under the system object.
  // Taps and back-key presses go to the owner's UI parts only (not to a successor after a
  // reset, while this object waits for its end-of-frame destruction).
  void Init(GameMgr& owner);
  void OnPressBackButton();

  bool IsAllowResumeHttpRequest() const { return _is_allow_resume_http_request; }
  void SetIsAllowResumeHttpRequest(bool allow) { _is_allow_resume_http_request = allow; }

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  bool _suspend_time_flg = false;
  std::chrono::system_clock::time_point _suspend_time;
  engine::ObjRef<engine::SceneObject> _obj_touch;
  engine::ObjRef<engine::SceneObject> _ui_event_system;

 private:
  std::weak_ptr<GameMgr> _owner;
  bool _is_allow_resume_http_request = false;
};

}  // namespace GameLib
