// The work after an install (bundle cache against the data version, download-cache clearing,
// common sounds, scene tutorials) and the cache deletion the title menu offers.

#include <filesystem>
#include <system_error>

#include "core/StartupAssetHooks.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/LocalData.h"
#include "engine/io/Log.h"
#include "engine/time/DesignedWaits.h"
#include "foundation/common/Common.h"

namespace fs = std::filesystem;

namespace GameLib {

// The flag is lowered before the routine starts, so StartupChain, which waits on it straight after
// this call, cannot take the result of an earlier run for this one.
void GameMgr::exeAfterInstallProcess() {
  _is_install_end_func_ok = false;
  if (GameMgrSceneBehaviour* behaviour = GetSystemScenebehaviour()) {
    behaviour->StartRoutine(AfterInstallRoutine(shared_from_this()), "AfterInstall");
  }
}

// Same handshake as the after-install work: the flag drops here and DeleteCacheRoutine raises it
// as its last step.
void GameMgr::exeDeleteCache() {
  _is_end_cache_delete = false;
  if (GameMgrSceneBehaviour* behaviour = GetSystemScenebehaviour()) {
    behaviour->StartRoutine(DeleteCacheRoutine(shared_from_this()), "DeleteCache");
  }
}

// The shared pointer is a parameter so that the coroutine frame owns the manager through every
// suspension; the raw mgr below stays valid for as long as the frame does.
engine::Routine GameMgr::AfterInstallRoutine(std::shared_ptr<GameMgr> self) {
  GameMgr* mgr = self.get();
  if (mgr->_is_install_end_func_ok) co_return;
  StartupAssetHooks& assets = StartupAssetHooks::Get();
  LocalData& local = mgr->Loacl_data();
  const int32_t data_ver = assets.InstallDataVer();
  // Any difference counts, a lower number as well as a higher one: 5 stored against 3 installed
  // also clears the bundle cache.
  if (local._data_ver != data_ver) {
    engine::LogInfo("CACHE CLEAR " + std::to_string(local._data_ver) +
                    " != " + std::to_string(data_ver));
    assets.ClearAssetBundleCache();
  }
  // Waited on only while not yet so: a wait lasts a frame at least.
  if (!assets.IsAssetBundleCacheReady()) {
    co_await engine::WaitUntil{[&assets] { return assets.IsAssetBundleCacheReady(); }};
  }
  // The new version is recorded only once the bundle cache is ready again. A run cut off during
  // the wait above keeps the old number, so the next run clears the cache again. A failed save is
  // logged and the work goes on.
  local._data_ver = data_ver;
  if (!local.Save()) engine::LogError("GameMgr: the local settings could not be saved");
  engine::Routine clearing = assets.ClearFileCache();
  co_await clearing;
  assets.SetupAudioAfterInstall();
  if (!assets.IsAudioLoadingEnd()) {
    co_await engine::WaitUntil{[&assets] { return assets.IsAudioLoadingEnd(); }};
  }
  StartupSceneHooks::Get().InitializeSceneTutorials();
  // Raised only after the caches, the audio and the tutorials are done, since this is what
  // releases StartupChain.
  mgr->_is_install_end_func_ok = true;
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
}

engine::Routine GameMgr::DeleteCacheRoutine(std::shared_ptr<GameMgr> self) {
  StartupAssetHooks& assets = StartupAssetHooks::Get();
  assets.DeleteFileListText();
  // With false the folder itself stays and only its contents go.
  TargetDelete(Common::GetInstallDirPath(), false);
  assets.ClearAssetBundleCache();
  co_await engine::WaitUntil{[&assets] { return assets.IsAssetBundleCacheReady(); }};
  TargetDelete(Common::GetDataCacheDirPath(), false);
  TargetDelete(Common::GetDataEventCacheDirPath(), false);
  assets.ResetInstallRecordKeepTerms();
  co_await engine::NextFrame{};
  self->_is_end_cache_delete = true;
}

// Subfolders are passed down with true and so removed once emptied: for a/b/c.txt, a call on "a"
// with false deletes c.txt, then b, and keeps a. A path that is missing or not a folder returns
// silently.
void GameMgr::TargetDelete(const std::string& targetDirectoryPath, bool isDelDirectory) {
  std::error_code ec;
  if (!fs::is_directory(targetDirectoryPath, ec)) return;
  auto report = [](const fs::path& path, const std::error_code& error) {
    engine::LogError("GameMgr::TargetDelete: " + path.string() + ": " + error.message());
  };
  fs::directory_iterator it(targetDirectoryPath, ec);
  if (ec) report(targetDirectoryPath, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path path = it->path();
    std::error_code entry_ec;
    // is_directory follows links, so a link to a folder needs the second test: it is not descended
    // into, and only the link itself is removed below.
    if (it->is_directory(entry_ec) && !it->is_symlink(entry_ec)) {
      TargetDelete(path.string(), true);
      continue;
    }
    // A read-only file is made writable first (never through a link, which may lead out of
    // the folder); the removal below reports what still fails.
    if (!it->is_symlink(entry_ec)) {
      std::error_code ignored;
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                      ignored);
    }
    // remove also returns false, without an error, when the entry is already gone; only a real
    // error is reported, and the walk continues with the next entry.
    if (!fs::remove(path, entry_ec) && entry_ec) report(path, entry_ec);
  }
  if (isDelDirectory && !fs::remove(targetDirectoryPath, ec) && ec) {
    report(targetDirectoryPath, ec);
  }
}

}  // namespace GameLib
