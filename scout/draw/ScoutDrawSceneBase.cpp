/*
 * Carries the start, the leaving and the end that draw scenes have in common. A scene may start
 * when its bundle and its draw are ready, or at once when it was marked as having no play.
 * LeaveForResult stops the production and loads the result, and the end runs as a routine that
 * releases the pieces and reports completion one frame later.
 */
#include "scout/draw/ScoutDrawSceneBase.h"

#include <chrono>

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Scout {

namespace {

std::optional<int32_t>& TestSeed() {
  static std::optional<int32_t> seed;
  return seed;
}

}  // namespace

void ScoutDrawSceneBase::SetRandomSeedForTests(std::optional<int32_t> seed) {
  TestSeed() = seed;
}

int32_t ScoutDrawSceneBase::DrawSeed() {
  if (const std::optional<int32_t> seed = TestSeed()) return *seed;
  return static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ScoutDrawSceneBase::ScoutDrawSceneBase(const char* asset_key, float result_fade_in)
    : _asset_key(asset_key), _result_fade_in(result_fade_in) {}

bool ScoutDrawSceneBase::IsStartSceneOK() {
  // A marked scene skips both waits, since its draw will never be read.
  return _no_play.IsMarked() ||
         (GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(_asset_key) && IsDrawReady());
}

void ScoutDrawSceneBase::LeaveForResult() {
  if (!_can_go_to_next_scene) return;
  // Cleared before the load, so a second tap or a late callback cannot start another one.
  _can_go_to_next_scene = false;
  StopProduction();
  FadeManager::GetInstance()->LoadLevel(kResultScene, 0.2f, _result_fade_in, false);
}

void ScoutDrawSceneBase::BindButton(ButtonAction* button, std::function<void()> action,
                                    bool shown) {
  if (!button) return;
  if (action) {
    button->SetActionFunction(std::move(action));
  } else {
    button->ResetActionFunction();
  }
  button->gameObject()->SetActive(shown);
}

void ScoutDrawSceneBase::StartEndScene() {
  // The flag starts out true, so it must drop before the routine runs; otherwise IsEndSceneOK
  // would answer true while the pieces are still held.
  _end_scene_flg = false;
  StartRoutine(EndSceneCoroutine(), "EndSceneCoroutine");
}

engine::Routine ScoutDrawSceneBase::EndSceneCoroutine() {
  ReleasePieces();
  co_await engine::NextFrame{};
  _end_scene_flg = true;
}

void ScoutDrawSceneBase::DestoryScene() {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(_asset_key);
  CommonManager::DestoryScene();
}

}  // namespace Scout
