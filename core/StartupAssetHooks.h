#pragma once

// What the start-up chain needs of the asset pipeline (assets/ and display/ sit above core/):
// the runtime data loader, the install with its record, the engine's bundle cache, the data
// cache, and the common sounds loaded after the install. The asset pipeline implements this
// class and installs it at start-up (StartupAssetHooks::Install). Until then the base stands
// in: every install is already complete, caches are ready, nothing is loaded or cleared.

#include <cstdint>

#include "core/HookSlot.h"
#include "engine/time/Routine.h"

namespace GameLib {

class StartupAssetHooks : public HookSlot<StartupAssetHooks> {
 public:
  enum class InstallProgress { Running, Complete, Error, Stopped };

  virtual ~StartupAssetHooks() = default;

  // DataLoaderMgr.setup with the install manager as the runner of its routines.
  virtual void SetupDataLoader() {}

  // --- InstallMgr ---
  // The install has not run in this process (state NONE).
  virtual bool IsInstallIdle() const { return true; }
  virtual void StartInstall() {}
  virtual InstallProgress PollInstall() { return InstallProgress::Complete; }
  // The chain noticed the stopped install (InstallEscapeEnd).
  virtual void SetInstallEscapeEnd() {}
  // The data version of the install just run (InstallMgr._data_ver).
  virtual int32_t InstallDataVer() const { return 0; }
  // Empties the stored install file list (InstallMgr.DeleteFileListText).
  virtual void DeleteFileListText() {}

  // --- install record (FileListNoFile) ---
  // The next install checks which installed files exist (a damaged master file was removed).
  virtual void MarkFileExistCheck() {}
  // The download-cache clearing (FileCacheClear.ClearCache), then the record saved and dropped.
  virtual engine::Routine ClearFileCache();
  // Deletes the record, keeping only the accepted terms-of-service version.
  virtual void ResetInstallRecordKeepTerms() {}

  // --- engine bundle cache, data cache ---
  virtual void ClearAssetBundleCache() {}
  virtual bool IsAssetBundleCacheReady() const { return true; }
  // DataCache.removeCache.
  virtual void ClearDataCache() {}

  // --- common sounds (AudioManager) ---
  virtual void SetupAudioAfterInstall() {}
  virtual bool IsAudioLoadingEnd() const { return true; }
};

}  // namespace GameLib
