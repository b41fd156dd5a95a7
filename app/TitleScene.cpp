// The title scene's placeholder and its start flow.

#include "app/TitleScene.h"

#include <memory>

#include "app/DownLoadScene.h"
#include "app/PlaceholderScreen.h"
#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "ui/scene/FadeManager.h"

namespace app {

TitlePlaceholderManager::TitlePlaceholderManager() {
  _install_start = false;
  // Until the first login check, neither an install nor a login counts as under way.
  _check_login = false;
}

void TitlePlaceholderManager::AwakeAfter() {
  ShowPlaceholder(gameObject(), "title タイトル");
}

void TitlePlaceholderManager::UpdateAfter() {
  // The flag goes up before the routine starts, so a second click or Return press on a later frame
  // cannot start a second flow beside the first.
  if (_gameStarted || !IsStartPressed()) return;
  _gameStarted = true;
  StartRoutine(PushGameStart(), "PushGameStart");
}

// A headless run answers before the engine is asked for its input, so its flow starts on the first
// update.
bool TitlePlaceholderManager::IsStartPressed() const {
  if (_config.headless) return true;
  engine::Engine* current = engine::Engine::Current();
  return current && (current->input().GetMouseButtonDown() ||
                     current->input().GetKeyDown(engine::Key::Return));
}

engine::Routine TitlePlaceholderManager::PushGameStart() {
  const std::shared_ptr<GameLib::GameMgr> mgr = GameLib::GameMgr::GetInstance();
  // One missing domain is enough to run the lookup; with both known the flow goes straight to the
  // install information.
  if (!Common::web_domain() || !Common::asset_domain()) {
    // On the persistent behaviour, so that the lookup outlives this scene like the chain's.
    GameLib::GameMgrSceneBehaviour* behaviour = mgr->GetSystemScenebehaviour();
    if (!behaviour) {
      engine::LogError("title: no system behaviour to look the domains up on");
      co_return;
    }
    const engine::RoutineHandle lookup =
        behaviour->StartRoutine(mgr->GetDomainCoroutine(), "GetDomainCoroutine");
    // The handle lives in this coroutine's frame, so the reference stays valid while the routine
    // is suspended.
    co_await engine::WaitWhile{[&lookup] { return lookup.IsRunning(); }};
  }
  // A system reset may free the install manager meanwhile.
  const engine::ObjRef<GameLib::InstallMgr> install = GameLib::InstallMgr::GetInstance();
  // A load that has already finished is not repeated, so coming back to the title goes straight to
  // the check below.
  if (!install->IsFinishLoadPHP()) {
    install->StartLoadPHP();
    // A freed manager ends the wait too; otherwise the condition would call through an empty
    // reference. The check after the wait then tells the two endings apart.
    co_await engine::WaitUntil{[&install] { return !install || install->IsFinishLoadPHP(); }};
  }
  // The request layer's panel has told the player; its retry or reset takes it from there.
  if (!install || !install->IsGetInstallDataSuccess()) co_return;
  FadeManager::GetInstance()->LoadLevel(kDownloadScene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void RegisterTitleScene(const AppConfig& config) {
  // The configuration is captured by copy, because the builder runs when the scene loads, which
  // may be after the caller's object is gone.
  engine::RegisterScene(kTitleScene, [config] {
    engine::CreateObject("CommonManager")
        ->AddComponent<TitlePlaceholderManager>()
        ->SetConfig(config);
  });
}

}  // namespace app
