/*
 * Does the game manager's per-frame and pause work from a scene component. Init has to come first:
 * it stores a weak link to the manager and makes the touch and event objects. Update and
 * OnPressBackButton lock that link on each call and do nothing when the manager is gone.
 * OnApplicationPause needs no manager: it records the time on pause, and on resume hands the
 * elapsed span to TimeManager.
 */
#include "core/game/GameMgrSceneBehaviour.h"

#include "core/DisplayHooks.h"
#include "core/GameMgrUI.h"
#include "core/game/GameMgr.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace {

engine::SceneObject* MakeChild(engine::SceneObject* parent, const char* template_path) {
  engine::SceneObject* obj = engine::Instantiate(template_path, parent);
  if (!obj)
    engine::LogError(std::string("GameMgrSceneBehaviour: cannot make '") + template_path + "'");
  return obj;
}

}  // namespace

void GameMgrSceneBehaviour::Init(GameMgr& owner) {
  // The weak link does not keep the manager alive. It is empty unless a shared_ptr already owns
  // the manager, so Init cannot be called from the manager's constructor.
  _owner = owner.weak_from_this();
  // Both live under the system object, which is kept across scene loads.
  _obj_touch = MakeChild(gameObject(), TEMPLATE_TOUCH);
  if (engine::SceneObject* touch = _obj_touch.get()) owner.UI().InitTouch(*touch);
  _ui_event_system = MakeChild(gameObject(), TEMPLATE_UI_EVENT_SYSTEM);
}

void GameMgrSceneBehaviour::OnPressBackButton() {
  if (const auto owner = _owner.lock()) owner->UI().OnPressBackButton();
}

void GameMgrSceneBehaviour::Start() {
  // Resuming requests stays disallowed from construction until the engine starts this component.
  _is_allow_resume_http_request = true;
}

void GameMgrSceneBehaviour::Update() {
  engine::Engine* engine = engine::Engine::Current();
  // The locked pointer keeps the manager alive through both forwarded calls below.
  const auto owner = _owner.lock();
  if (!engine || !owner) return;
  const engine::Input& input = engine->input();
  if (input.GetMouseButtonDown(0) && _obj_touch) owner->UI().Touch();
  if (input.GetKeyDown(engine::Key::Escape)) owner->UI().OnPressBackButton();
}

void GameMgrSceneBehaviour::OnApplicationPause(bool paused) {
  auto& display = DisplayHooks::Get();
  if (paused) {
    display.StopSoundBgm(0.0f);
    display.SuspendLoopSe();
    _suspend_time = engine::Time::UtcNow();
    _suspend_time_flg = true;
    return;
  }
  display.RestartSoundBgm();
  display.ResumeLoopSe();
  // A resume with no pause before it has no start time to measure from. After a pause at 12:00:00
  // and a resume at 12:01:30, the base time is moved by -90 seconds.
  if (_suspend_time_flg) {
    const float seconds =
        std::chrono::duration<float>(engine::Time::UtcNow() - _suspend_time).count();
    // A device clock set back during the pause gives a negative span: the clock stays.
    if (seconds > 0.0f) TimeManager::AddBaseTime(-seconds);
  }
  // Cleared so that a second resume in a row does not apply the same span twice.
  _suspend_time_flg = false;
}

}  // namespace GameLib
