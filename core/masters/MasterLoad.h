#pragma once

// The master-data load: the master files of the install folder read in their fixed order on
// one background thread below normal priority, each into its table of the master store.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Threads.h"
#include "foundation/time/DateTime.h"

namespace GameLib {

// Shared by the load thread and the game manager. The thread writes `report` and `file`
// before it raises `failed`, and every table before it raises `loaded`; the main thread reads
// them only after seeing the flag.
class MasterLoadState {
 public:
  std::atomic<bool> loaded{false};
  std::atomic<bool> failed{false};
  // The failed file ("db/..."), empty for a failure after the files; the report text.
  std::string file;
  std::string report;
  // Run by the thread after the files, before `loaded` (see SetFeatureMasterReaders).
  std::vector<std::function<void()>> feature_readers;
  // Last, so that it is joined before the fields above go.
  engine::WorkerThread thread;
};

// The load itself (LoadMasterData2): every file in order; on the first failure the damaged
// file is removed (so the next install fetches it again) and `failed` is raised.
void LoadMasterData2(MasterLoadState& state, DateTime load_time);

// Readers of features above core that build their tables from the rows the load keeps (the
// achievement master). Each is called on the main thread when a load starts (where it makes
// the singletons it fills) and gives what the load thread then runs after the files.
using FeatureMasterReader = std::function<std::function<void()>()>;
void SetFeatureMasterReaders(std::vector<FeatureMasterReader> readers);
// One more reader under a name, beside those above; a second call with the name replaces it.
void SetFeatureMasterReader(const std::string& name, FeatureMasterReader reader);
std::vector<std::function<void()>> PrepareFeatureMasterReaders();

}  // namespace GameLib
