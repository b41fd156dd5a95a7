#pragma once

// The install record and installed list as the start-up chain uses them: the existence check
// after a damaged master file, and the cache deletion's emptied list and fresh record. The
// install run itself stays the chain's stand-in (already complete) until its network steps
// exist.

#include "core/StartupAssetHooks.h"

namespace GameLib {

class InstallStartupHooks : public StartupAssetHooks {
 public:
  void DeleteFileListText() override;
  void MarkFileExistCheck() override;
  void ResetInstallRecordKeepTerms() override;
};

}  // namespace GameLib
