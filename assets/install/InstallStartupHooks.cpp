/*
 * Passes the start-up chain's asset steps on to the install manager, the data loader, the file
 * record and the caches. It keeps no state of its own: the calls go to shared instances or static
 * functions. The chain starts an install and then asks PollInstall for the outcome, while clearing
 * the file cache is a routine to be awaited.
 */
#include "assets/install/InstallStartupHooks.h"

#include "assets/cache/DataCache.h"
#include "assets/cache/FileCacheClearRun.h"
#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/MissingAssets.h"

namespace GameLib {

void InstallStartupHooks::SetupDataLoader() {
  DataLoaderMgr::GetInstance()->setup(InstallMgr::GetInstance());
}

bool InstallStartupHooks::IsInstallIdle() const {
  return !InstallMgr::GetInstance()->IsInstallStart();
}

void InstallStartupHooks::StartInstall() {
  // An install may bring what the asset server lacked so far.
  MissingAssets::Forget();
  InstallMgr::GetInstance()->StartInstall();
}

// The order decides when several states hold: a finished install is reported as Complete even if
// an error or a stop is also set.
StartupAssetHooks::InstallProgress InstallStartupHooks::PollInstall() {
  const InstallMgr* install = InstallMgr::GetInstance();
  if (install->IsEndInstall()) return InstallProgress::Complete;
  if (install->IsInstallError()) return InstallProgress::Error;
  if (install->InstallCoroutineStop()) return InstallProgress::Stopped;
  return InstallProgress::Running;
}

void InstallStartupHooks::SetInstallEscapeEnd() {
  InstallMgr::GetInstance()->SetInstallEscapeEnd(true);
}

int32_t InstallStartupHooks::InstallDataVer() const {
  return InstallMgr::GetInstance()->GetDataVer();
}

void InstallStartupHooks::DeleteFileListText() {
  InstallMgr::DeleteFileListText();
}

void InstallStartupHooks::MarkFileExistCheck() {
  const auto record = FileListNoFile::GetInstance();
  record->SetFileExistCheckFlag();
  record->Save();
}

engine::Routine InstallStartupHooks::ClearFileCache() {
  // Both locals live in the coroutine's frame, so the clearing object outlasts the routine it
  // started.
  FileCacheClear clearing(InstallMgr::GetInstance());
  engine::Routine run = clearing.ClearCache();
  co_await run;
  FileListNoFile::GetInstance()->Save();  // a failure is logged there
  // Comes after Save, which still needs the instance that holds the record.
  FileListNoFile::Release();
}

void InstallStartupHooks::ResetInstallRecordKeepTerms() {
  FileListNoFile::ResetKeepTermsVersion();
}

void InstallStartupHooks::ClearDataCache() {
  DataCache::GetInstance()->removeCache();
}

}  // namespace GameLib
