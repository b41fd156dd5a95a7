// Starting the master-data load and reading its outcome.

#include "core/game/GameMgr.h"
#include "core/masters/MasterLoad.h"
#include "data/event/EventCharaData.h"
#include "data/event/EventMasterDataHolder.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

// Runs at most one load at a time and shows its outcome through the flags of a state object shared
// with the load thread. A call during a load or after a successful one returns at once; after a
// failure it builds a fresh state and tries again. The queries below answer false or empty text
// until a load was started.
void GameMgr::StartLoadMasterData() {
  if (_master_load && !_master_load->failed) return;
  _loadMasterExeTime = TimeManager::GetNowDateTime();
  // The singletons the thread fills are made here: their creation is not synchronised.
  EventMasterDataHolder::GetInstance();
  EventCharaDataMgr::GetInstance();
  auto state = std::make_shared<MasterLoadState>();
  state->feature_readers = PrepareFeatureMasterReaders();
  MasterLoadState* raw = state.get();
  const DateTime load_time = _loadMasterExeTime;
  if (!state->thread.Start([raw, load_time] { LoadMasterData2(*raw, load_time); },
                           "LoadMasterData2")) {
    state->report = "LoadMasterData2: the load thread could not start";
    state->failed = true;
  }
  // Moving the pointer leaves the object in place, so the thread's raw pointer stays valid.
  _master_load = std::move(state);
}

bool GameMgr::IsLoadedDbMaster() const {
  return _master_load && _master_load->loaded;
}

bool GameMgr::IsMasterLoadFailed() const {
  return _master_load && _master_load->failed;
}

std::string GameMgr::MasterLoadError() const {
  return IsMasterLoadFailed() ? _master_load->report : std::string();
}

}  // namespace GameLib
