// Loading and releasing the shoot-out's picture group.

#include "match/presentation/setpiece/PKAssetLoad.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "match/sim/pk/PKManager.h"
#include "ui/loading/Loading.h"

namespace LeagueGame2 {

namespace {

// Loads the shoot-out's asset group through an exchangeable source and follows it through three
// states: idle, loading and ended. Start begins the load, Step has to be called repeatedly to
// notice its end, and Release returns to idle so that Start can work again. The loading panel's
// task has a flag of its own, so it is removed once, by Step or by Release.
constexpr const char* kInstalledPath = "ssp5/league_pk_ssp";

class GamePKAssetSource final : public PKAssetSource {
 public:
  bool StartLoad(engine::Component* runner, const std::string& key) override {
    const auto path = CommonConfig::GetConfinedInstallFilePath(kInstalledPath, "PKAssetLoad");
    if (!path || !engine::Files::Exists(*path)) {
      engine::LogWarning(std::string("PKAssetLoad: \"") + kInstalledPath +
                         "\" is not installed; the shoot-out plays without it");
      return false;
    }
    GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_LeaguePKSSPAll(runner, key);
    return true;
  }
  bool IsEndLoad(const std::string& key) const override {
    return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(key);
  }
  void Release(const std::string& key) override {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(key);
  }
};

}  // namespace

std::unique_ptr<PKAssetSource> CreateGamePKAssetSource() {
  return std::make_unique<GamePKAssetSource>();
}

PKAssetLoad::PKAssetLoad(std::unique_ptr<PKAssetSource> source, engine::SceneObject* parent)
    : _source(std::move(source)),
      _runner(engine::CreateObject("PKAssetLoad", parent)->AddComponent<engine::Component>()) {}

PKAssetLoad::~PKAssetLoad() {
  Release();
}

void PKAssetLoad::Start() {
  // A repeated Start is ignored while loading and also after the end, until Release.
  if (_state != STATE::IDLE) return;
  if (!_source->StartLoad(_runner.get(), PKManager::ASSET_KEY)) {
    // Counting a failed start as ended keeps a caller that waits on IsEnd from waiting forever; no
    // loading task is put up.
    _state = STATE::ENDED;
    return;
  }
  _state = STATE::LOADING;
  _is_task_up = true;
  Loading::AddLoadingTask(PKManager::ASSET_KEY, [] {});
}

void PKAssetLoad::Step() {
  if (_state != STATE::LOADING || !_source->IsEndLoad(PKManager::ASSET_KEY)) return;
  // The state changes before the handler runs, so the handler already sees IsEnd() as true and the
  // next Step does not call it again.
  _state = STATE::ENDED;
  EndTask();
  if (_on_load_end) _on_load_end();
}

bool PKAssetLoad::IsEnd() const {
  return _state == STATE::ENDED;
}

void PKAssetLoad::Release() {
  if (_state == STATE::IDLE) return;
  // The group may be released in the middle of a load; the task has to go then too, as Step no
  // longer acts once the state is idle.
  EndTask();
  _source->Release(PKManager::ASSET_KEY);
  _state = STATE::IDLE;
}

void PKAssetLoad::EndTask() {
  if (!_is_task_up) return;
  _is_task_up = false;
  Loading::RemoveLoadingTask(PKManager::ASSET_KEY);
}

}  // namespace LeagueGame2
