#pragma once

// The install as the start-up chain drives it: the run of the install manager and its
// outcome, the data loader on the manager's object, the existence check after a damaged
// master file, the download-cache clearing, the cache deletion's emptied list and fresh
// record, and the data cache the system step empties.

#include "core/StartupAssetHooks.h"

namespace GameLib {

class InstallStartupHooks : public StartupAssetHooks {
 public:
  void SetupDataLoader() override;
  bool IsInstallIdle() const override;
  void StartInstall() override;
  InstallProgress PollInstall() override;
  void SetInstallEscapeEnd() override;
  int32_t InstallDataVer() const override;
  void DeleteFileListText() override;
  void MarkFileExistCheck() override;
  engine::Routine ClearFileCache() override;
  void ResetInstallRecordKeepTerms() override;
  void ClearDataCache() override;
};

}  // namespace GameLib
