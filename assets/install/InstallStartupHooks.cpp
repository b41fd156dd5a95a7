#include "assets/install/InstallStartupHooks.h"

#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"

namespace GameLib {

void InstallStartupHooks::DeleteFileListText() {
  InstallMgr::DeleteFileListText();
}

void InstallStartupHooks::MarkFileExistCheck() {
  const auto record = FileListNoFile::GetInstance();
  record->SetFileExistCheckFlag();
  record->Save();
}

void InstallStartupHooks::ResetInstallRecordKeepTerms() {
  FileListNoFile::ResetKeepTermsVersion();
}

}  // namespace GameLib
