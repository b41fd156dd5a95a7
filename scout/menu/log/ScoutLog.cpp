/*
 * Runs one opening of the scout history window from fetch to close. OpenCoroutine fetches and
 * parses the reply, loads the first icons, builds the window and finally raises _canUpdate, which
 * lets UpdateLoadCoroutine fetch the remaining icons. The parsed rows and the window outlive a
 * close, so a later opening only shows and refills them.
 */
#include "scout/menu/log/ScoutLog.h"

#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

// The registered entry's callback holds this object's raw pointer, so an entry still present must
// go before the object does.
ScoutLog::~ScoutLog() {
  // After the game manager has gone there are no back-key targets left to leave.
  if (_backButtonInterfaceClass && GameLib::GameMgr::IsCreated()) {
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  }
}

BackButtonAction ScoutLog::BackAction() {
  return {this, "ScoutLog", [this] { CloseByBackBtn(); }};
}

engine::Routine ScoutLog::OpenCoroutine(engine::SceneObject* parent) {
  // A stored reply skips this whole block, so reopening makes no request. Inside it, every early
  // exit has to turn the indicator off again.
  if (_scoutLogLoader.IsNeedLoad()) {
    GameLib::GameMgr::ShowIndicator(true);
    co_await _scoutLogLoader.LoadResponseCoroutine();
    const Dict* response = _scoutLogLoader.GetResponseData();
    if (!response) {
      GameLib::GameMgr::ShowIndicator(false);
      co_return;
    }
    // Parsing has to come before the resource step, which reads the parsed rows to know which
    // icons to request.
    _scoutLogDataManager.SetupResponseData(*response);
    co_await _scoutLogLoader.LoadResourceCoroutine(&_scoutLogDataManager.GetScoutLogResponse());
    if (!_scoutLogViewer) {
      engine::SceneObject* window = engine::Instantiate(kTemplate, parent);
      if (!window) {
        engine::LogError("ScoutLog: no window template \"" + std::string(kTemplate) + "\"");
        GameLib::GameMgr::ShowIndicator(false);
        co_return;
      }
      _scoutLogViewer = std::make_unique<ScoutLogViewer>();
      _scoutLogViewer->Init(
          window, [this] { Close(); }, &_scoutLogDataManager);
    }
    GameLib::GameMgr::ShowIndicator(false);
  }
  if (!_scoutLogViewer) co_return;
  if (engine::SceneObject* window = _scoutLogViewer->GetSceneObject()) window->SetActive(true);
  _scoutLogViewer->Setup();
  // The guard keeps a second opening without a close between from registering another entry.
  if (!_backButtonInterfaceClass) {
    _backButtonInterfaceClass = BackButtonInterfaceClass::RegisterBackButtonFunc(BackAction());
  }
  _canUpdate = true;
}

engine::Routine ScoutLog::UpdateLoadCoroutine() {
  co_await engine::WaitUntil{[this] { return _canUpdate; }};
  // The loading routine is stepped by hand so that IsOpen is asked before each step; once the
  // window is hidden, no further icon is requested.
  engine::Routine load = _scoutLogLoader.UpdateLoadResourceCoroutine(
      &_scoutLogDataManager.GetScoutLogResponse(), [this] {
        if (_scoutLogViewer) _scoutLogViewer->UpdateLoad();
      });
  while (IsOpen() && load.Step()) co_await engine::NextFrame{};
}

void ScoutLog::Close() {
  if (_backButtonInterfaceClass) {
    // The entry's press removes it and closes.
    std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceClass;
    // The local copy keeps the entry alive while CloseByBackBtn, reached from inside this call,
    // clears the member.
    entry->BackButtonFunc();
    return;
  }
  CloseByBackBtn();
}

// Both ways of closing end here. Clearing the entry lets the next opening register a new one, and
// the window is hidden rather than destroyed so it can be reused.
void ScoutLog::CloseByBackBtn() {
  _backButtonInterfaceClass = nullptr;
  _canUpdate = false;
  if (_scoutLogViewer) {
    if (engine::SceneObject* window = _scoutLogViewer->GetSceneObject()) window->SetActive(false);
  }
}

bool ScoutLog::IsOpen() const {
  const engine::SceneObject* window = _scoutLogViewer ? _scoutLogViewer->GetSceneObject() : nullptr;
  return window && window->activeSelf();
}

void ScoutLog::Release() {
  _scoutLogLoader.Release();
}
